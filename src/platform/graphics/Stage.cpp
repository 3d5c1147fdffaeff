/*
 * Draws the world and its overlay, finds the views in an area and moves the animated ones on.
 * Views enter and leave the lists themselves through View.
 */
#include "platform/graphics/Stage.h"

#include "platform/graphics/Painter.h"
#include "platform/graphics/View.h"

namespace tumble {

void Stage::Draw(Painter& aPainter) const
{
    if (!m_Overlay || !m_Overlay->ShowsWorld()) {
        aPainter.DrawWorld(kWholePicture, colors::kWhite);
    }
    if (m_Overlay) {
        m_Overlay->Draw(aPainter);
    }
}

std::vector<const View*> Stage::FindViews(const Rect& aArea) const
{
    std::vector<const View*> lFound;
    for (const View* lView : m_listViews) {
        const Rect lBounds = lView->GetBounds();
        if (lBounds.w > 0 && lBounds.Overlaps(aArea) && !(m_Overlay && m_Overlay->Shows(lView->GetEntity()))) {
            lFound.push_back(lView);
        }
    }
    return lFound;
}

void Stage::RunPhase(Phase aPhase)
{
    if (aPhase != Phase::Effects) {
        return;
    }
    // A view that has gone, stopped running or finished leaves the list. Its cleared flag lets
    // View::StartAdvancing list it again.
    std::erase_if(m_listAnimated, [](const Ref<View>& aView) {
        if (aView) {
            aView->m_bAdvancing = aView->IsRunning() && aView->Advance(Time::Delta());
        }
        return !aView || !aView->m_bAdvancing;
    });
}

} // namespace tumble
