/*
 * Tints a sprite each frame by the time of day, which other scenery can also read through
 * DayFraction.
 */
#include "world/scenery/DayTint.h"

#include "core/graphics/TimeCycleUtility.h"
#include "platform/graphics/SpriteView.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

float DayFraction()
{
    constexpr float kSecondsPerDay = 86400;
    // Noon is 43,200 seconds into the day and gives 0.5.
    return TimeCycleUtility::Instance().mOneDayCycleSec / kSecondsPerDay;
}

void DayTint::Describe(TypeBuilder<DayTint>& aType)
{
    aType.Field("m_Colors", &DayTint::m_Colors);
}

void DayTint::OnCreate()
{
    m_View = GetComponent<SpriteView>();
}

void DayTint::OnLateFrame()
{
    m_View->color = m_Colors.At(DayFraction());
}

} // namespace tumble
