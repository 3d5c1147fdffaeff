/*
 * Paints rectangles and views as coloured quads into a batch. Every shape ends in DrawQuad, which
 * applies the transform, tint and clip then in force. The world and subtree draws gather views,
 * sort them from back to front and paint each inside its own Scope, so nothing a view changes in
 * the state reaches the next one.
 */
#include "platform/graphics/Painter.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Stage.h"
#include "platform/graphics/View.h"
#include "platform/graphics/render/Batch.h"

#include <glm/common.hpp>

namespace tumble {
namespace {

void SortBackToFront(std::vector<const View*>& aViews)
{
    std::sort(aViews.begin(), aViews.end(),
              [](const View* aOne, const View* aOther) { return aOne->IsBehind(*aOther); });
}

} // namespace

void Painter::Clip(const Rect& aArea)
{
    const Rect lArea = m_State.transform.Bounds(aArea);
    const Vec2 lMin = glm::max(lArea.Min(), m_State.clip.Min());
    // The outer max stops the far corner from passing the near one. Clipping 20 to 30 inside 0 to
    // 10 gives 20 and 10, and the 10 is raised to 20: an empty clip, not a negative width.
    m_State.clip = Rect::Between(lMin, glm::max(lMin, glm::min(lArea.Max(), m_State.clip.Max())));
}

void Painter::DrawQuad(const Texture* aTexture, const Quad& aQuad, Shading aShading)
{
    Quad lPlaced = aQuad;
    for (std::size_t i = 0; i < lPlaced.corners.size(); ++i) {
        lPlaced.corners[i] = m_State.transform.Point(aQuad.corners[i]);
        lPlaced.colors[i] = aQuad.colors[i] * m_State.tint;
    }
    m_Batch.Add(aTexture, lPlaced, aShading == Shading::LIT && !m_State.lit ? Shading::UNLIT : aShading, m_State.clip);
}

void Painter::DrawRect(const Texture* aTexture, const Rect& aPlace, const Color& aColor, const Rect& aPart,
                       Shading aShading)
{
    const Vec2 lFrom = aPlace.Min();
    const Vec2 lTo = aPlace.Max();
    DrawQuad(aTexture,
             {{lFrom, Vec2(lTo.x, lFrom.y), lTo, Vec2(lFrom.x, lTo.y)}, {aColor, aColor, aColor, aColor}, aPart},
             aShading);
}

void Painter::DrawUpright(const Texture* aTexture, const Rect& aPlace, const Color& aColor, const Rect& aPart,
                          Shading aShading)
{
    // Starts at the greatest y with a negative height: y 2 and height 3 run from 5 down to 2, so
    // the texture's top lands at 5.
    DrawRect(aTexture, {aPlace.x, aPlace.y + aPlace.h, aPlace.w, -aPlace.h}, aColor, aPart, aShading);
}

void Painter::DrawWorld(const Rect& aPlace, const Color& aTint)
{
    const Ref<Camera> lCamera = Camera::FindMain();
    if (!lCamera || lCamera->size <= 0) {
        return;
    }
    const Scope lScope(*this);
    Clip(aPlace);
    Tint(aTint);
    // Painted before the world transform is applied, because aPlace is in the caller's
    // coordinates.
    DrawRect(nullptr, aPlace, lCamera->background);

    const Rect lArea = lCamera->GetViewArea();
    // World y points up and the picture's down, hence the -1. A view area of 15 by 10 in a place
    // of 960 by 640 gives a scale of (64, -64), and the next line puts the area's centre on the
    // place's centre.
    const Vec2 lScale = aPlace.Size() / lArea.Size() * Vec2(1, -1);
    Transform(Affine::Compose(aPlace.Center() - lArea.Center() * lScale, 0, lScale));
    // Set after the background, so that only the views take light; lScope switches it off again.
    m_State.lit = true;
    m_Batch.SetLighting(Lighting::Gather(Stage::Get().GetLights(), lArea, m_State.transform));
    std::vector<const View*> lViews = Stage::Get().FindViews(lArea);
    SortBackToFront(lViews);
    for (const View* lView : lViews) {
        DrawView(*lView);
    }
}

void Painter::DrawSubtree(Entity& aRoot)
{
    std::vector<const View*> lViews;
    for (const Ref<View>& lView : aRoot.GetComponentsBelow<View>()) {
        if (lView->IsRunning()) {
            lViews.push_back(lView.Get());
        }
    }
    SortBackToFront(lViews);
    for (const View* lView : lViews) {
        DrawView(*lView);
    }
}

void Painter::DrawView(const View& aView)
{
    const Scope lScope(*this);
    Tint(aView.material.color * aView.material.tint);
    aView.Draw(*this);
}

} // namespace tumble
