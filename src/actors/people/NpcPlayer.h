#pragma once

#include "actors/character/CharacterObject.h"
#include "core/Callbacks.h"

#include <initializer_list>

namespace tumble {

class SightChecker;
struct NpcPlayerData;
struct Outfit;

enum class eTARGET_YPOS_STATE { UP, DOWN, SAME_LINE };

// The base of every body that the computer drives: people, the infested and four-legged creatures. It sets itself up
// from its row of the people table, and its AI steers it only by the wishes that the player's input also writes and
// by changing its state. Each kind of person replaces a few of the steps.
class NpcPlayer : public CharacterObject {
public:
    static void Describe(TypeBuilder<NpcPlayer>& aType);

    // Set-up and death: NpcPlayer.cpp

    void SetCharacterStatus() override;
    void BaseNpcData(const NpcPlayerData& aNPCPlayerData);
    // Gives each state the clip made for that key, or else the clip that all people share, if there is one.
    virtual void SwapAnimation(std::initializer_list<std::string_view> aStateName,
                               std::string_view aStrNpcPlayerNameKey);
    void SetState(eOBJECT_STATE aState) override;

    // Equipment: NpcEquipment.cpp

    // Equips a copy of that item of the table; -1 does nothing.
    void EquipItemIndex(int aIndex, bool aLeftHand);
    void ReleaseItem(eEQUIPMENT_SLOT_TYPE aSlot);
    using CharacterObject::AllReleaseHandEquipment;
    void AllReleaseHandEquipment();
    void DoChangeRightHand(int aItemIndex, bool aDoReSetAnimation) override;
    void DoChangeLeftHand(int aItemIndex, bool aDoReSetAnimation) override;

    // Deciding: NpcDecisions.cpp

    void SetSightObject(Ref<BaseObject> aSightdObject) override;
    void SetLastAttackMeObject(Ref<BaseObject> aBaseObject) override;
    virtual void CheckTargetAndState();
    // While this holds the AI does nothing.
    bool IsBreakCondition() const { return m_bCriticalDamegeState || IsDown() || m_bStuned; }
    bool AttackingCondition() const { return !GetAnimatorFlag("Attacking"); }
    // Within the attack range, and not straight above or below at another height.
    bool IsTargetNear() const;
    bool IsBlocked() const { return m_bHitWall && m_bHitTopBlock; }
    bool IsStoped() const { return !m_bDoLeft && !m_bDoRight; }
    eTARGET_YPOS_STATE GetClimbState() const { return m_eTargetYPosState; }
    // A lunge at the target.
    void DoOneStamping();

    Ref<SightChecker> m_SightChecker;
    // Stepping away from a target that is straight above or below.
    bool m_bRunAwayTarget = false;
    float m_fOriginalAttackingRange = 0.55F;
    bool m_bIsTargetLeft = false;
    // The target is at about the same height; it is about straight above or below.
    bool m_bIsTargetYIntersection = false;
    bool m_bIsTargetXIntersection = false;
    eTARGET_YPOS_STATE m_eTargetYPosState = eTARGET_YPOS_STATE::SAME_LINE;
    // A delayed action is pending.
    bool m_bNowAiWait = false;
    // Its row of the people table. It is set before the first frame.
    std::string m_strNpcPlayerNameKey;

protected:
    void OnFrame() override;
    void OnDisable() override;
    void AfterDie() override;

    virtual void BaseEquipmentSet(const NpcPlayerData& aNPCPlayerData);
    // Equips the row's items, and the outfit's where the row asks for the kind's own.
    void EquipWithOutfit(const NpcPlayerData& aNPCPlayerData, const Outfit& aOutfit);
    void ChangeToRandomGender();

    virtual void AiUpdate();
    void AiInfoUpdate();
    // Decides, if this person takes decisions at all.
    void CheckState();
    virtual void DoCurrentStateAction();
    // The last attacker, or else whoever is in sight.
    void ChooseTarget();
    // Does what every decision begins with, and answers whether a living target is left to decide about.
    bool PrepareDecision();
    float GetStaminaRatio() const { return GetStamina() / GetMaxStamina(); }
    virtual void TargetAttack();
    void RandomLeftAttackOrRightAttack(int aPercent);
    virtual void VerticalTargetingUpdate();
    virtual void SetRangedSight() {}
    virtual void DefaultEquipments() {}
    virtual void RangeEquipments() {}
    virtual void TargetRangeAttack() {}
    virtual void DoGuard() {}

    // Acting: NpcActions.cpp

    virtual void AiActionUpdate();
    virtual void Attack(bool& aDoHandValue);
    // Faces the target, lets go of a ladder and sets the hand's wish.
    void Guard(bool& aDoHandValue, bool aDoEnable);
    virtual void Retreat();
    void DoFartherWay();
    void CheckAndMove(bool aReverse);
    void DoReverseMove() { CheckAndMove(true); }
    void DoHorizontalMove();
    // Faces the target and stops walking.
    void CheckDir();
    void RayCastingProcessUpdate() override;
    void JumpCheck();
    // Dropped while another delayed action is pending. The action ends with the person, so it may capture `this`.
    void WaitAfterCall(VoidType aMethod, float aSec);
    // Stands for a moment and then returns to NORMAL, unless it is already doing so.
    void StandAndWait(float aSec = 0.5F);
    bool IsStandingAndWaiting() const { return m_bWaitRoutineRunning; }
    // Faces the target and begins the attack of that name. False while another attack is still playing.
    bool TryAttackAnimation(std::string_view aAnimationName);

    // What the archers, sound or infested, do in place of the steps above: NpcArcher.cpp

    void FindSightChecker();
    void SetArcherSight();
    void DoArcherDecision();

private:
    void PayForDeath();
    void PutIntoSlot(const std::shared_ptr<ItemBase>& aItem, eEQUIPMENT_SLOT_TYPE aSlot);
    void GuardUpdate();
    void PatrolUpdate();
    void MoveOnOpenGround(bool aReverse);
    Routine WaitAfterNormalState(float aSec);
    Routine RunPatrol(float aSec);
    Routine DoAiAfterSec(VoidType aMethod, float aSec);

    bool m_bWaitRoutineRunning = false;
    bool m_bPatrolRoutineRunning = false;
    bool m_bPaidForDeath = false;
};

} // namespace tumble
