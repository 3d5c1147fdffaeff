/*
 * Gives those who shoot their long, narrow sight and their own way of deciding, which moves only
 * to back away. On the first frame the sight has to be found before it can be shaped.
 */
#include "actors/people/NpcArcher.h"

#include "actors/sensors/SightChecker.h"
#include "core/ObjectSearch.h"

namespace tumble {

void NpcPlayer::FindSightChecker()
{
    m_SightChecker = GetPart<SightChecker>(GetEntity().FindChild("SightCheck"));
}

void NpcPlayer::SetArcherSight()
{
    if (m_SightChecker) {
        m_SightChecker->m_PatrolModePoints = {{0, 0}, {-4, 2.5F}, {-4, -2.5F}};
        m_SightChecker->m_TargetModePoints = {{0, 0}, {-4, 0.45F}, {-4, -0.45F}};
    }
}

void NpcPlayer::DoArcherDecision()
{
    constexpr float kTooCloseRatio = 0.25F;
    constexpr float kAimSeconds = 1;
    if (IsBreakCondition() || GetState() == eOBJECT_STATE::DIE || !m_TargetBaseObject || m_CurrentLadder) {
        return;
    }
    // With a range of 8, a target at 1.5 makes him retreat, one at 5 is shot at after a second,
    // and one at 8 or beyond changes nothing.
    if (m_fTargetDistance < m_fOriginalAttackingRange * kTooCloseRatio) {
        SetState(eOBJECT_STATE::RETREAT);
    } else if (m_fTargetDistance < m_fOriginalAttackingRange) {
        WaitAfterCall([this] { TargetAttack(); }, kAimSeconds);
    }
}

void NpcArcher::OnFirstFrame()
{
    NpcPlayer::OnFirstFrame();
    FindSightChecker();
    SetRangedSight();
}

void NpcArcher::AiUpdate()
{
    NpcPlayer::AiUpdate();
    VerticalTargetingUpdate();
}

} // namespace tumble
