/*
 * Eases the opacity of a HUD group toward the value that the shared shot state calls for.
 */
#include "combat/ball/FlightFade.h"

#include "core/CommonGameEngine.h"
#include "platform/ui/UiCanvas.h"

namespace tumble {

void FlightFade::OnCreate()
{
    m_Group = GetComponent<UiGroup>();
}

void FlightFade::OnFrame()
{
    constexpr float kFaintAlpha = 0.12F;
    constexpr float kAlphaPerSecond = 2;
    const bool lIsLaunched = CommonGameEngine::Instance().mGameShotState >= eSHOT_STATE::AFTER_SHOT;
    // From 1 down to 0.12 takes 0.44 seconds of real time.
    m_Group->SetAlpha(
        MoveTowards(m_Group->GetAlpha(), lIsLaunched ? kFaintAlpha : 1, kAlphaPerSecond * Time::RealDelta()));
}

} // namespace tumble
