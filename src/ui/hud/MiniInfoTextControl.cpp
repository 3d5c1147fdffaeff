#include "ui/hud/MiniInfoTextControl.h"

#include "actors/BaseObject.h"
#include "core/GlobalStatic.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/objects/World.h"
#include "platform/text/WorldText.h"

#include <algorithm>

namespace tumble {

void MiniInfoTextControl::Describe(TypeBuilder<MiniInfoTextControl>& aType)
{
    aType.Field("m_fScroll", &MiniInfoTextControl::m_fScroll).Field("m_fDuration", &MiniInfoTextControl::m_fDuration);
}

void MiniInfoTextControl::OnFirstFrame()
{
    GetComponent<WorldText>()->SetSortingLayer(GlobalStatic::SORTING_LAYER_PARTICLE_EFFECT);
}

namespace {

// World units between two texts, one over the other.
constexpr float kGap = 0.02F;

} // namespace

Rect MiniInfoTextControl::GetShownBounds() const
{
    const Ref<WorldText> lText = GetComponent<WorldText>();
    return m_fAlpha > 0 && GetEntity().IsActive() && lText ? lText->GetBounds() : Rect{};
}

std::vector<Rect> MiniInfoTextControl::GetOthersShown() const
{
    std::vector<Rect> lShown;
    for (const Ref<MiniInfoTextControl>& lOther : World::FindAll<MiniInfoTextControl>()) {
        if (lOther.Get() != this) {
            if (const Rect lBounds = lOther->GetShownBounds(); lBounds.w > 0) {
                lShown.push_back(lBounds);
            }
        }
    }
    return lShown;
}

void MiniInfoTextControl::MakeRoom()
{
    const std::vector<Rect> lOthers = GetOthersShown();
    // Each step clears one text and rises, so as many steps as texts clear them all.
    for (std::size_t lStep = 0; lStep <= lOthers.size(); ++lStep) {
        const Rect lMine = GetShownBounds();
        const auto lCovered = std::ranges::find_if(lOthers, [&](const Rect& aOther) { return aOther.Overlaps(lMine); });
        if (lCovered == lOthers.end()) {
            return;
        }
        GetEntity().SetPosition(GetEntity().GetPosition() + Vec3(0, lCovered->Max().y + kGap - lMine.y, 0));
    }
}

void MiniInfoTextControl::OnFrame()
{
    if (m_fAlpha > 0) {
        // It rises, but not into a text above it that rises slower.
        float lRise = m_fScroll * Time::Delta();
        const Rect lMine = GetShownBounds();
        for (const Rect& lAbove : GetOthersShown()) {
            const bool lSameColumn = lAbove.x < lMine.x + lMine.w && lMine.x < lAbove.x + lAbove.w;
            if (lSameColumn && lAbove.y >= lMine.y) {
                lRise = std::min(lRise, std::max(0.0F, lAbove.y - kGap - lMine.Max().y));
            }
        }
        GetEntity().SetPosition(GetEntity().GetPosition() + Vec3(0, lRise, 0));
        m_fAlpha -= Time::Delta() / m_fDuration;
        GetComponent<WorldText>()->color.a = Clamp01(m_fAlpha);
    } else if (m_IsCaptionInfoText && m_UsingBaseObject) {
        // Only once: a faded caption that went on saying so would let every later one be repeated each frame.
        std::exchange(m_UsingBaseObject, nullptr)->SpwanTextReset();
    }
}

} // namespace tumble
