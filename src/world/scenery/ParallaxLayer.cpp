/*
 * Places a layer each late frame from its home and the main camera, letting it follow by a share
 * and come round again by its period.
 */
#include "world/scenery/ParallaxLayer.h"

#include "platform/graphics/Camera.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

void ParallaxLayer::Describe(TypeBuilder<ParallaxLayer>& aType)
{
    aType.Field("m_vFollow", &ParallaxLayer::m_vFollow)
        .Field("m_vPeriod", &ParallaxLayer::m_vPeriod)
        .Field("m_fDrift", &ParallaxLayer::m_fDrift)
        .Field("m_fEyeLevel", &ParallaxLayer::m_fEyeLevel);
}

Vec2 ParallaxLayer::GetPlace(Vec2 aHome, Vec2 aCamera) const
{
    const Vec2 lTravel = aCamera - Vec2(aHome.x, m_fEyeLevel);
    // With home 10, camera 30 and follow 0.5, x is 10 + 10 - 30 = -10. A period of 8 turns that
    // into -2, so the layer stands at 28.
    Vec2 lOffset = aHome + lTravel * m_vFollow - aCamera;
    if (m_vPeriod.x > 0) {
        lOffset.x = std::remainder(lOffset.x, m_vPeriod.x);
    }
    // Never downward, or clouds would lie on the road.
    if (m_vPeriod.y > 0 && lOffset.y < 0) {
        lOffset.y = std::remainder(lOffset.y, m_vPeriod.y);
    }
    return aCamera + lOffset;
}

void ParallaxLayer::OnCreate()
{
    m_vHome = GetEntity().GetPosition();
}

void ParallaxLayer::OnLateFrame()
{
    m_vHome.x += m_fDrift * Time::Delta();
    if (const Ref<Camera> lCamera = Camera::FindMain()) {
        GetEntity().SetPosition(GetPlace(m_vHome, lCamera->GetEntity().GetPosition()));
    }
}

} // namespace tumble
