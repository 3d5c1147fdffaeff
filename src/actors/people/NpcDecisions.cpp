/*
 * Keeps what a person knows of his target and chooses his next state from it. AiUpdate refreshes
 * distance, side and height before the action code runs, and that code comes back through
 * CheckState when a decision is due. A blow also leads to a decision at once, while a sighting
 * only sets the target. When a target has to be chosen, the last attacker goes before whoever is
 * in sight.
 */
#include "actors/people/NpcPlayer.h"
#include "core/CommonGameEngine.h"

namespace tumble {
namespace {

// Within these distances a target counts as at the same height, and as straight above or below.
constexpr float kSameHeight = 0.7F;
constexpr float kSameColumn = 0.1F;
constexpr float kSameLine = 0.05F;
constexpr float kTiredStaminaRatio = 0.2F;

Vec2 WayBetween(const BaseObject& aFrom, const BaseObject& aTo)
{
    return aTo.GetEntity().GetLocalPosition() - aFrom.GetEntity().GetLocalPosition();
}

} // namespace

void NpcPlayer::AiUpdate()
{
    AiInfoUpdate();
    if (!IsBreakCondition()) {
        AiActionUpdate();
    }
}

void NpcPlayer::AiInfoUpdate()
{
    // Without a target the readings keep their last values, so they mean something only while
    // m_TargetBaseObject is set.
    if (!m_TargetBaseObject) {
        return;
    }
    const Vec2 lWay = WayBetween(*this, *m_TargetBaseObject);
    m_fTargetDistance = glm::length(lWay);
    m_bIsTargetLeft = lWay.x < 0;
    m_bIsTargetYIntersection = std::abs(lWay.y) < kSameHeight;
    m_bIsTargetXIntersection = std::abs(lWay.x) < kSameColumn;
    // The margin applies upwards only: a difference of -0.01 gives DOWN, 0.03 gives SAME_LINE and
    // 0.05 gives UP.
    if (lWay.y < 0) {
        m_eTargetYPosState = eTARGET_YPOS_STATE::DOWN;
    } else {
        m_eTargetYPosState = lWay.y >= kSameLine ? eTARGET_YPOS_STATE::UP : eTARGET_YPOS_STATE::SAME_LINE;
    }
}

bool NpcPlayer::IsTargetNear() const
{
    // The second test matters for ranges above 0.7. With a range of 2, a target 1 straight above
    // is not near, but one that is also 0.5 to the side is.
    return m_fTargetDistance < m_fOriginalAttackingRange && (m_bIsTargetYIntersection || !m_bIsTargetXIntersection);
}

// Losing sight of the target does not make the person give it up.
void NpcPlayer::SetSightObject(Ref<BaseObject> aSightdObject)
{
    m_SightdObject = aSightdObject;
    if (aSightdObject) {
        SetTarget(aSightdObject);
    }
}

void NpcPlayer::SetLastAttackMeObject(Ref<BaseObject> aBaseObject)
{
    m_LastAttackingMeObject = aBaseObject;
    // Without this a blow to a dead person could put him back into PATROL or a fight.
    if (GetState() != eOBJECT_STATE::DIE) {
        CheckTargetAndState();
    }
}

void NpcPlayer::ChooseTarget()
{
    if (m_LastAttackingMeObject) {
        SetTarget(m_LastAttackingMeObject);
    } else if (m_SightdObject) {
        SetTarget(m_SightdObject);
    }
}

void NpcPlayer::CheckTargetAndState()
{
    ChooseTarget();
    if (m_TargetBaseObject) {
        CheckState();
    } else {
        DisableAllHandParticle();
        SetState(eOBJECT_STATE::PATROL);
    }
}

void NpcPlayer::CheckState()
{
    if (m_TargetBaseObject) {
        // Measured again because a call may come from outside the AI update, as after a blow, when
        // the target may have just changed.
        m_fTargetDistance = glm::length(WayBetween(*this, *m_TargetBaseObject));
    }
    if (m_eCurrentAiType == eAI_TYPE::FREE) {
        DoCurrentStateAction();
    }
}

bool NpcPlayer::PrepareDecision()
{
    if (IsBreakCondition() || GetState() == eOBJECT_STATE::DIE) {
        return false;
    }
    if (!m_TargetBaseObject) {
        CheckTargetAndState();
        // CheckTargetAndState may already have decided through CheckState, so the caller must not
        // decide a second time.
        return false;
    }
    if (m_TargetBaseObject->GetState() == eOBJECT_STATE::DIE) {
        SetTarget(nullptr);
        BeSetStateNormal();
        return false;
    }
    return true;
}

void NpcPlayer::DoCurrentStateAction()
{
    if (!PrepareDecision()) {
        return;
    }
    // Tiredness is tested first, so a tired person retreats even from a target within reach. On a
    // ladder even a close target means RUN, because that state does the climbing.
    if (GetStaminaRatio() <= kTiredStaminaRatio) {
        SetState(eOBJECT_STATE::RETREAT);
    } else if (m_fTargetDistance >= m_fOriginalAttackingRange || m_CurrentLadder) {
        SetState(eOBJECT_STATE::RUN);
    } else {
        TargetAttack();
    }
}

void NpcPlayer::TargetAttack()
{
    constexpr int kEvenChance = 50;
    RandomLeftAttackOrRightAttack(kEvenChance);
}

void NpcPlayer::RandomLeftAttackOrRightAttack(int aPercent)
{
    SetState(CommonGameEngine::GetBoolUsingPercentage(aPercent) ? eOBJECT_STATE::AI_RIGHT_HAND
                                                                : eOBJECT_STATE::AI_LEFT_HAND);
}

void NpcPlayer::VerticalTargetingUpdate()
{
    if (m_TargetBaseObject) {
        const float lRise = m_TargetBaseObject->GetEntity().GetPosition().y - GetEntity().GetPosition().y;
        m_bDoUp = lRise > kSameHeight;
        m_bDoDown = lRise < -kSameHeight;
    }
}

} // namespace tumble
