#include "ui/hud/MiniGuageControl.h"

#include "core/GlobalStatic.h"
#include "platform/graphics/SpriteView.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

namespace {

constexpr Vec3 kAboveOwner{0, 0.3F, 0};

} // namespace

void MiniGuageControl::Describe(TypeBuilder<MiniGuageControl>& aType)
{
    aType.Field("m_fDuration", &MiniGuageControl::m_fDuration);
}

void MiniGuageControl::OnFirstFrame()
{
    GetComponent<SpriteView>()->SetSortingLayer(GlobalStatic::SORTING_LAYER_PARTICLE_EFFECT);
}

// It fades also when its owner is gone, or it would hang in the air until the pool needs it.
void MiniGuageControl::OnFrame()
{
    if (m_fAlpha <= 0) {
        return;
    }
    if (m_FallowObject) {
        GetEntity().SetPosition(m_FallowObject->GetPosition() + kAboveOwner);
    }
    m_fAlpha -= Time::Delta() / m_fDuration;
    GetComponent<SpriteView>()->color.a = Clamp01(m_fAlpha);
}

} // namespace tumble
