#include "ui/hud/MiniInfoTextControl.h"

#include "actors/BaseObject.h"
#include "core/GlobalStatic.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/text/WorldText.h"

namespace tumble {

void MiniInfoTextControl::Describe(TypeBuilder<MiniInfoTextControl>& aType)
{
    aType.Field("m_fScroll", &MiniInfoTextControl::m_fScroll).Field("m_fDuration", &MiniInfoTextControl::m_fDuration);
}

void MiniInfoTextControl::OnFirstFrame()
{
    GetComponent<WorldText>()->SetSortingLayer(GlobalStatic::SORTING_LAYER_PARTICLE_EFFECT);
}

void MiniInfoTextControl::OnFrame()
{
    if (m_fAlpha > 0) {
        GetEntity().SetPosition(GetEntity().GetPosition() + Vec3(0, m_fScroll * Time::Delta(), 0));
        m_fAlpha -= Time::Delta() / m_fDuration;
        GetComponent<WorldText>()->color.a = Clamp01(m_fAlpha);
    } else if (m_IsCaptionInfoText && m_UsingBaseObject) {
        // Only once: a faded caption that went on saying so would let every later one be repeated each frame.
        std::exchange(m_UsingBaseObject, nullptr)->SpwanTextReset();
    }
}

} // namespace tumble
