/*
 * Decides and carries out a soldier's fight on top of the citizen's behaviour. CheckTargetAndState
 * finds a target, DoCurrentStateAction turns stamina, ladder and distance into a state, and Attack
 * and AiActionUpdate then act on that state. The attacks and the guard change the equipment before
 * they set their state, and SetState brings back sword and shield for PATROL and RUN.
 */
#include "actors/creatures/InfestedSolider.h"

#include "actors/sensors/SightChecker.h"
#include "core/CommonGameEngine.h"
#include "core/graphics/GraphicsUtility.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {
namespace {

constexpr eOBJECT_STATE kFinalAttack = eOBJECT_STATE::AI1;
constexpr eOBJECT_STATE kJumpAttack = eOBJECT_STATE::AI2;

constexpr int kSword = 6;
constexpr int kBow = 100;
constexpr int kShield = 300;

constexpr float kShootingDistance = 5;
constexpr float kExhaustedRatio = 0.05F;
constexpr float kDesperateRatio = 0.15F;
constexpr int kJumpPercentage = 45;

} // namespace

void InfestedSolider::Describe(TypeBuilder<InfestedSolider>& aType)
{
    aType.Base<InfestedCitizen>().Method("Shake", &InfestedSolider::Shake);
}

void InfestedSolider::OnFirstFrame()
{
    InfestedCitizen::OnFirstFrame();
    FindSightChecker();
    // The checker can still be null after the search. Both modes share three points: the origin,
    // and two that lie 1.75 to the negative x side, 0.45 above and below it.
    if (m_SightChecker) {
        m_SightChecker->m_PatrolModePoints = {{0, 0}, {-1.75F, 0.45F}, {-1.75F, -0.45F}};
        m_SightChecker->m_TargetModePoints = m_SightChecker->m_PatrolModePoints;
    }
}

void InfestedSolider::DefaultEquipments()
{
    EquipItemIndex(kSword, false);
    EquipItemIndex(kShield, true);
}

void InfestedSolider::RangeEquipments()
{
    EquipItemIndex(kBow, true);
}

void InfestedSolider::SetState(eOBJECT_STATE aState)
{
    // The base class takes the state first; a soldier that drew its bow then gets sword and shield
    // back as soon as it patrols or runs.
    InfestedCitizen::SetState(aState);
    if (aState == eOBJECT_STATE::PATROL || aState == eOBJECT_STATE::RUN) {
        DefaultEquipments();
    }
}

void InfestedSolider::AiUpdate()
{
    InfestedCitizen::AiUpdate();
    // Comes after the base update, on top of the citizen's own thinking.
    VerticalTargetingUpdate();
}

void InfestedSolider::CheckTargetAndState()
{
    ChooseTarget();
    if (m_TargetBaseObject) {
        CheckState();
    } else {
        DisableAllHandParticle();
        SetState(eOBJECT_STATE::NORMAL);
    }
}

void InfestedSolider::DoCurrentStateAction()
{
    if (!PrepareDecision()) {
        return;
    }
    // The order is the priority. At 5% stamina or less it retreats even with the target in reach,
    // and on a ladder it keeps running whatever the distance. Only then does the distance choose
    // between DecideFromAfar and TargetAttack.
    if (GetStaminaRatio() <= kExhaustedRatio) {
        SetState(eOBJECT_STATE::RETREAT);
    } else if (m_CurrentLadder) {
        SetState(eOBJECT_STATE::RUN);
    } else if (m_fTargetDistance > m_fOriginalAttackingRange) {
        DecideFromAfar();
    } else {
        TargetAttack();
    }
}

void InfestedSolider::DecideFromAfar()
{
    // With something in m_SightdObject it guards or keeps its present state. Otherwise, from a
    // distance of 5 up it runs closer, and nearer than that it either shoots or merely turns.
    if (m_SightdObject) {
        if (AttackingCondition()) {
            DoGuard();
        }
    } else if (m_fTargetDistance >= kShootingDistance) {
        SetState(eOBJECT_STATE::RUN);
    } else if (IsObjectMySide(m_TargetBaseObject) && AttackingCondition()) {
        TargetRangeAttack();
    } else {
        CheckDir();
    }
}

void InfestedSolider::TargetAttack()
{
    if (!m_TargetBaseObject) {
        return;
    }
    DefaultEquipments();
    // With a maximum of 200 HP, the last attack starts at 30 HP. Above that, a draw at 45 per cent
    // picks the leap over the plain swing.
    if (float(GetHP()) <= kDesperateRatio * float(GetMaxHP())) {
        SetState(kFinalAttack);
    } else {
        SetState(CommonGameEngine::GetBoolUsingPercentage(kJumpPercentage) ? kJumpAttack
                                                                           : eOBJECT_STATE::AI_RIGHT_HAND);
    }
}

void InfestedSolider::TargetRangeAttack()
{
    // A final attack under way is not broken off for a shot, and its weapons stay in hand.
    if (GetState() != kFinalAttack) {
        RangeEquipments();
        SetState(eOBJECT_STATE::AI_LEFT_HAND);
    }
}

void InfestedSolider::DoGuard()
{
    // A guard already held is left alone, so repeated decisions neither equip again nor enter the
    // state anew.
    if (GetState() != eOBJECT_STATE::GUARD) {
        DefaultEquipments();
        SetState(eOBJECT_STATE::GUARD);
    }
}

void InfestedSolider::Attack(bool& aDoHandValue)
{
    const bool lShoots = GetState() == eOBJECT_STATE::AI_LEFT_HAND;
    if (lShoots) {
        CheckDir();
    }
    // The two attacks go on under different conditions: a shot needs m_SightdObject to be empty,
    // and a swing needs the target nearer than the attacking range. When the condition fails,
    // CheckState takes over instead.
    if (m_TargetBaseObject && (lShoots ? !m_SightdObject : m_fTargetDistance < m_fOriginalAttackingRange)) {
        Guard(aDoHandValue, true);
    } else {
        CheckState();
    }
}

void InfestedSolider::AiActionUpdate()
{
    InfestedCitizen::AiActionUpdate();
    if (IsBreakCondition()) {
        return;
    }
    // The plain swing and the shot are not handled here; only the two heavy attacks start their
    // animation from this update.
    if (GetState() == kJumpAttack) {
        DoJumpAttack();
    } else if (GetState() == kFinalAttack) {
        DoFinalAttack();
    }
}

void InfestedSolider::PlayHeavyAttack(std::string_view aAnimationName)
{
    // When the animation is turned down, CheckState runs, so the soldier does not just wait in an
    // attack that never began.
    if (!TryAttackAnimation(aAnimationName)) {
        CheckState();
    }
}

void InfestedSolider::Shake()
{
    GraphicsUtility::Instance().DoScreenShake(1, 2);
}

} // namespace tumble
