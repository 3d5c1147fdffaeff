/*
 * Runs the citizen's set-up and update first, then adds the archer's sight and vertical aiming.
 */
#include "actors/creatures/InfestedArcher.h"

namespace tumble {

void InfestedArcher::OnFirstFrame()
{
    InfestedCitizen::OnFirstFrame();
    FindSightChecker();
    SetRangedSight();
}

void InfestedArcher::AiUpdate()
{
    InfestedCitizen::AiUpdate();
    VerticalTargetingUpdate();
}

} // namespace tumble
