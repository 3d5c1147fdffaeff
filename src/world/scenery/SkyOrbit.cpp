/*
 * Moves its object along an ellipse about the parent as the day passes.
 */
#include "world/scenery/SkyOrbit.h"

#include "platform/objects/TypeBuilder.h"
#include "world/scenery/DayTint.h"

namespace tumble {

void SkyOrbit::Describe(TypeBuilder<SkyOrbit>& aType)
{
    aType.Field("m_vRadius", &SkyOrbit::m_vRadius).Field("m_fPeakHour", &SkyOrbit::m_fPeakHour);
}

void SkyOrbit::OnLateFrame()
{
    // At the peak hour the angle is 0, straight up; six hours earlier the sine is -1, at the left.
    const float lAngle = 2 * kPi * (DayFraction() - m_fPeakHour / 24);
    GetEntity().SetLocalPosition(Vec2(std::sin(lAngle), std::cos(lAngle)) * m_vRadius);
}

} // namespace tumble
