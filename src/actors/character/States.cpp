// The state machine: what entering each state does, the way back to normal, and death.
#include "actors/ActorEffects.h"
#include "actors/character/CharacterObject.h"
#include "combat/ball/BallObject.h"
#include "combat/equipment/HandEquipControl.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/audio/FxSoundClip.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/base/Strings.h"
#include "platform/content/Resources.h"
#include "platform/graphics/ParticleEmitter.h"
#include "platform/graphics/SpriteView.h"
#include "platform/physics/Body.h"
#include "world/events/EventUtility.h"

namespace tumble {

// A handler runs only when the state changes, with two exceptions: NONE may be entered again, and
// asking again for the current hand state goes to ReadyToAttack instead of starting over. From DIE
// only DIE and DAMEGED are refused, so a caller that must not wake the dead has to test for DIE
// itself, as DoNormal does.
void CharacterObject::SetState(eOBJECT_STATE aState)
{
    // With no animator the request is dropped whole: m_eObjectState keeps its old value too.
    if (!m_Animator) {
        return;
    }
    if (m_eObjectState == eOBJECT_STATE::DIE && (aState == eOBJECT_STATE::DIE || aState == eOBJECT_STATE::DAMEGED)) {
        LogManager::PushString("### e == eOBJECT_STATE.DAMEGE || e == eOBJECT_STATE.DIE");
    } else if (aState != m_eObjectState || m_eObjectState == eOBJECT_STATE::NONE) {
        // Stored before the handler runs, because DoStateSomething finds the handler by this field
        // and not by an argument.
        m_eObjectState = aState;
        DoStateSomething();
        // Reads the field again instead of aState, so a state set by the handler itself counts.
        // The NONE flag has to be cleared here, since ON_STATE_NONE raises it and none of the
        // other handlers lowers it.
        if (m_eObjectState != eOBJECT_STATE::NONE) {
            SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_NONE, false);
        }
    } else if (aState == eOBJECT_STATE::LEFT_HAND || aState == eOBJECT_STATE::RIGHT_HAND) {
        ReadyToAttack();
    }
}

// Looks the current state up in a table of entry handlers. A state without a row, such as AI1 or
// RETREAT, runs nothing here and is merely recorded by SetState.
void CharacterObject::DoStateSomething()
{
    static constexpr std::pair<eOBJECT_STATE, void (CharacterObject::*)()> kEntries[] = {
        {eOBJECT_STATE::NONE, &CharacterObject::ON_STATE_NONE},
        {eOBJECT_STATE::NORMAL, &CharacterObject::ON_STATE_NORMAL},
        {eOBJECT_STATE::DAMEGED, &CharacterObject::ON_STATE_DAMEGED},
        {eOBJECT_STATE::LEFT_HAND, &CharacterObject::ON_STATE_LEFT_HAND},
        {eOBJECT_STATE::RIGHT_HAND, &CharacterObject::ON_STATE_RIGHT_HAND},
        {eOBJECT_STATE::GUARD, &CharacterObject::ON_STATE_GUARD},
        {eOBJECT_STATE::ACHERY, &CharacterObject::ON_STATE_ACHERY},
        {eOBJECT_STATE::DIE, &CharacterObject::ON_STATE_DIE},
        {eOBJECT_STATE::RUN, &CharacterObject::ON_STATE_RUN},
        {eOBJECT_STATE::DASH, &CharacterObject::ON_STATE_DASH},
        {eOBJECT_STATE::ATTACK_READY, &CharacterObject::ON_STATE_ATTACK_READY},
    };
    for (const auto& [lState, lEnter] : kEntries) {
        if (lState == m_eObjectState) {
            (this->*lEnter)();
            // Must leave after the first match: had the handler changed m_eObjectState, a further
            // pass could match the new state's row and run its entry a second time.
            return;
        }
    }
}

void CharacterObject::ON_STATE_NONE()
{
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_NONE, true);
    SetAnimatorFlagsOff({"Normal", "Jump", "Fall", "Run", "Damege"});
}

// Undoes what the other states leave behind: the holds on movement, hands and stamina from
// ATTACK_READY, the stamina hold from GUARD and the part colliders switched off by DASH. A new
// hold set by another state needs its release here.
void CharacterObject::ON_STATE_NORMAL()
{
    DoAnimatorStateNormal();
    SetLeftHandSort();
    SortHand(m_RightHandWeaponContoller, GlobalStatic::SORTING_LAYER_RIGHT_HAND_EQUIP);
    AttackPointRelease();
    m_bDoMoveStop = false;
    // While this is set, IsNormalStateBreak answers true and a breakable DoNormal gives up.
    m_bBreakHandAction = false;
    m_bParring = false;
    m_bStopStaminaRegain = false;
    StunOff();
    SetPartsCollider(true);
}

void CharacterObject::DoAnimatorStateNormal()
{
    SetAnimatorFlagsOff({"Down", "Attacking", "Dash", "Damege", "Guard", "Run"});
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_NORMAL, true);
}

// Lifts the movement and stamina holds, as NORMAL does, but leaves m_bBreakHandAction and the
// colliders as they are. The "Run" flag is not raised here.
void CharacterObject::ON_STATE_RUN()
{
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_NORMAL, false);
    m_bStopStaminaRegain = false;
    m_bDoMoveStop = false;
}

void CharacterObject::ON_STATE_ATTACK_READY()
{
    HandParticleOff();
    // These three holds outlast the entry. RUN lifts the first two; m_bBreakHandAction stays until
    // NORMAL or one of the AnotherAnimation switches clears it.
    m_bStopStaminaRegain = true;
    m_bDoMoveStop = true;
    m_bBreakHandAction = true;
    RestBow();
    SetAnimatorFlagsOff({"Down", "Guard"});
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_ATTACKING, true);
}

void CharacterObject::ON_STATE_DAMEGED()
{
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_DAMEGE, true);
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_CRITICAL_DAMAEGE, false);
    AttackPointRelease();
    // Holding still on a ladder stops the clips, and the flinch would then never end.
    if (std::exchange(m_bClimbing, false)) {
        // The exchange has already cleared m_bClimbing, so the release happens once per climb and
        // sees a body that no longer counts as climbing.
        ReleaseClimb();
        SetAnimatorSpeed(m_fAnimationSpeed);
    }
    // Outside the climbing test, so the ladder is forgotten whether or not the body was on it.
    m_CurrentLadder = nullptr;
    DisableLeftTrailRenderInvoke();
    DisableRightTrailRenderInvoke();
    DisableDamegeStateArrow();
    RestBow();
    StunOff();
}

// The left hand's equipment takes the contacts and the right hand's is switched off. During this
// state RayCastingProcessUpdate records no new wall, though it keeps one already met.
void CharacterObject::ON_STATE_GUARD()
{
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_ATTACKING, false);
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_GUARD, true);
    m_fAccSpeed = m_fOrgAccSpeed;
    SetHandEquipmentsColliding(m_LeftHandWeaponContoller, true);
    SetHandEquipmentsColliding(m_RightHandWeaponContoller, false);
    m_bStopStaminaRegain = true;
}

void CharacterObject::ON_STATE_LEFT_HAND()
{
    // The acting hand goes first and the other second; the right-hand entry passes the same pair
    // swapped.
    DoHandAction(m_LeftHandWeaponContoller, m_RightHandWeaponContoller);
}

void CharacterObject::ON_STATE_RIGHT_HAND()
{
    DoHandAction(m_RightHandWeaponContoller, m_LeftHandWeaponContoller);
}

void CharacterObject::ON_STATE_DASH()
{
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_DASH, true);
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_NORMAL, false);
    AttackPointRelease();
    PlaySoundAt(eFX_SOUND_CLIP::PLAYER_JUMP, GetEntity(), 1.5F);
    // The cost goes in as a negative addition: a need of 20 arrives as -20. SetState ignores a
    // repeated DASH, so one dash is charged once.
    SetAddStamina(-GetNeedDashStamina());
    // Stays off until ON_STATE_NORMAL switches the part colliders on again.
    SetPartsCollider(false);
}

void CharacterObject::ON_STATE_ACHERY()
{
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_GUARD, false);
    // Puts the left hand's weapon on the layer otherwise used for the right hand's; entering
    // NORMAL sorts both hands afresh.
    SortHand(m_LeftHandWeaponContoller, GlobalStatic::SORTING_LAYER_RIGHT_HAND_EQUIP);
    UseStamina(m_LeftHandWeaponContoller);
}

// The state is already DIE when this runs, so another DIE or DAMEGED raised along the way is
// turned away by SetState and the death is not played twice.
void CharacterObject::ON_STATE_DIE()
{
    HandParticleOff();
    RestBow();
    SetAnimatorSpeed(1);
    SetAnimatorFlagsOff({"Normal", "Jump", "Fall", "Run", "Damege"});
    Die();
    for (const std::shared_ptr<LibraryData>& lRecord : CommonObjectUtility::Instance().mRealTimeSpwanObjectData) {
        // Records are matched by name alone and the loop does not stop at the first, so every
        // record bearing this name is marked.
        if (lRecord->mName == GetName()) {
            lRecord->mDied = true;
        }
    }
}

void CharacterObject::RestBow()
{
    if (m_LeftHandWeaponContoller && IsBowType(m_LeftHandWeaponContoller->m_Equip.m_eWeaponType)) {
        m_LeftHandWeaponContoller->SetFirstSprite();
    }
}

// With aBreakable the return may be refused while a clip is fading or the hands are held; with
// false only a missing animator stops it. The skill flag and the hand particles are cleared before
// that test, so they go even when the return is refused.
void CharacterObject::DoNormal(bool aBreakable)
{
    m_bNowSkillUsing = false;
    DisableAllHandParticle();
    if (!m_Animator || (aBreakable && IsNormalStateBreak())) {
        return;
    }
    // One who died of a fall still has HP.
    if (GetHP() > 0 && m_eObjectState != eOBJECT_STATE::DIE) {
        m_nCurrentHandAnimations = 0;
        SetState(eOBJECT_STATE::NORMAL);
    }
    // Reached by the dead as well, since only the change of state depends on HP. A critical hit
    // keeps the last animation names; otherwise they are wiped.
    if (m_bCriticalDamegeState) {
        SetCriticalSet();
    } else {
        m_strLastAnimationPrefix.clear();
        m_strLastAnimationMidfix.clear();
        m_strLastAnimationPostfix.clear();
        m_strLastResultHandAnimation.clear();
    }
    // If the state was NORMAL already, SetState skipped its entry, and this call is what still
    // clears m_bBreakHandAction.
    AnotherAnimationOff();
}

// An attack may hold off the return, but a hit may not: "Attacking" alone gives a breakable
// DoNormal, while "Attacking" with "Damege" gives one that goes through.
void CharacterObject::BeSetStateNormal()
{
    DoNormal(GetAnimatorFlag(GlobalStatic::ANIMATION_STATE_ATTACKING) &&
             !GetAnimatorFlag(GlobalStatic::ANIMATION_STATE_DAMEGE));
}

// True means that a breakable return to normal has to wait.
bool CharacterObject::IsNormalStateBreak() const
{
    return m_Animator && (m_Animator->IsFading() || m_bBreakHandAction);
}

// Readies a repeated strike of the same hand without entering the state again: the objects
// gathered by the last one are forgotten and the clip speed is restored.
void CharacterObject::ReadyToAttack()
{
    if (m_Animator) {
        m_listAttackingCollisionGameObjects.clear();
        m_Animator->SetSpeed(m_fAnimationSpeed);
    }
}

// An air stop ends on each call, even if the damage taken comes out as 0. The base class's result
// is passed on unchanged.
int CharacterObject::Damege(int aDamege, Color aColor, bool aHideGuage)
{
    const int lTaken = BaseObject::Damege(aDamege, aColor, aHideGuage);
    if (m_bAirStop) {
        AirStopEnd();
    }
    return lTaken;
}

void CharacterObject::DieCheckUpdate()
{
    // The comparison is strict: with a dying height of -30, a body at -30 lives and one at -30.5
    // dies.
    if (m_eObjectState != eOBJECT_STATE::DIE && GetEntity().GetPosition().y < m_fDyingHeight) {
        SetState(eOBJECT_STATE::DIE);
    }
}

void CharacterObject::Die()
{
    StartRoutine(DoFlashOnce(GlobalStatic::COLOR_ENCHANT_RED, 0.1F));
    SpwanDeathBlood();
    ShowKnockedOutFace();
    for (const Ref<Entity>& lFlood : {m_BloodFloodParticle_Head, m_BloodFloodParticle_L_Arm, m_BloodFloodParticle_R_Arm,
                                      m_BloodFloodParticle_L_Leg, m_BloodFloodParticle_R_Leg}) {
        BloodFlood(false, EmitterOf(lFlood));
    }
    KillRegDoll(m_vLastHitback, "", true);
    // A limp body that is well balanced would stay on its feet.
    if (const Ref<Body> lHead = m_Head ? m_Head->GetComponent<Body>() : nullptr) {
        constexpr float kToppleForce = 150;
        // RayCastingProcessUpdate takes -GetDir() as forward, so a push along +GetDir() tips the
        // head backwards: 150 for a direction of 1, -150 for -1.
        lHead->AddForce({float(GetDir()) * kToppleForce, 0});
    }
}

// No clip plays on a limp body, so the last expression is put on by hand.
void CharacterObject::ShowKnockedOutFace()
{
    const Ref<Entity> lFace = m_Head ? m_Head->FindChild("Face") : nullptr;
    if (const Ref<SpriteView> lView = lFace ? lFace->GetComponent<SpriteView>() : nullptr) {
        lView->sprite = Resources::Load<Sprite>("Game/Objects/Humanoid/Extras/Knocked");
        // A new sprite would not show on a view that is switched off.
        lView->SetEnabled(true);
    }
}

void CharacterObject::SpwanDeathBlood()
{
    const Ref<ParticleEmitter> lBlood = EmitterOf(SpwanEffect("Bleeding", GetEntity().GetPosition()));
    if (!lBlood) {
        return;
    }
    lBlood->GetEntity().SetLocalPosition(GetEntity().GetLocalPosition() + Vec3(0, 0.1F, 0));
    // Without a known attacker the blood gets no sideways drift.
    lBlood->driftScale.x = 0;
    if (m_LastAttackingMeObject) {
        const bool lRightOfAttacker =
            GetEntity().GetPosition().x > m_LastAttackingMeObject->GetEntity().GetPosition().x;
        // A body at x = 5 hit from x = 3 gets -2. Equal positions count as not being to the right
        // and get 2.
        lBlood->driftScale.x = lRightOfAttacker ? -2 : 2;
    }
    lBlood->bursts = {{0, {20, 30}}, {0.2F, {20, 30}}};
    PlayDyingSound();
}

// Infested overrides this, so SpwanDeathBlood plays the cry that belongs to the kind of body.
void CharacterObject::PlayDyingSound()
{
    PlayVoice(eFX_SOUND_CLIP::PLAYER_DIE_M, eFX_SOUND_CLIP::PLAYER_DIE_F);
}

// A gender other than these two stays silent. PlayFxSoundClip differs: there the clip is played as
// given.
void CharacterObject::PlayVoice(eFX_SOUND_CLIP aMale, eFX_SOUND_CLIP aFemale)
{
    if (m_eGender == eGENDER::MALE || m_eGender == eGENDER::FEMALE) {
        PlaySoundAt(m_eGender == eGENDER::MALE ? aMale : aFemale, GetEntity());
    }
}

void CharacterObject::PlayFxSoundClip(eFX_SOUND_CLIP aSoundClip)
{
    // The clips name a man's cry and yell; a woman makes her own.
    if (m_eGender == eGENDER::FEMALE && aSoundClip == eFX_SOUND_CLIP::PLAYER_DAMEGE_M) {
        aSoundClip = eFX_SOUND_CLIP::PLAYER_DAMEGE_F;
    } else if (m_eGender == eGENDER::FEMALE && aSoundClip == eFX_SOUND_CLIP::PLAYER_YELL_M) {
        aSoundClip = eFX_SOUND_CLIP::PLAYER_YELL_F;
    }
    PlaySoundAt(aSoundClip, GetEntity());
}

// Being down lives in the animator's flag and not in m_eObjectState; entering NORMAL or
// ATTACK_READY ends it.
void CharacterObject::Down(float aPower)
{
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_DAMEGE, false);
    SetAnimatorFlag(GlobalStatic::ANIMATION_STATE_DOWN, true);
    PlayAnimation(GlobalStatic::ANIMATION_STATE_DOWN);
    PlayVoice(eFX_SOUND_CLIP::PLAYER_DAMEGE_M, eFX_SOUND_CLIP::PLAYER_DAMEGE_F);

    // Power stretches the throw but does not raise it: a power of 10 with direction 1 gives 6.5
    // sideways, while the height depends on the graphics scale alone.
    const Vec2 lThrow(aPower * 0.65F * float(GetDir()), 1.5F * GlobalStatic::DEFAULT_GAME_GRAPHICS_SCALE.y);
    if (m_Rigidbody2D) {
        m_Rigidbody2D->SetVelocity(lThrow);
    } else {
        // With no body of its own to push, the character hands the same throw to the ragdoll.
        KillRegDoll(lThrow, "", true);
    }
}

bool CharacterObject::IsDown() const
{
    return GetAnimatorFlag(GlobalStatic::ANIMATION_STATE_DOWN);
}

bool CharacterObject::IsAnotherMovePlaying() const
{
    return GetAnimatorFlag(GlobalStatic::ANIMATION_STATE_ATTACKING) &&
           GetAnimatorFlag(GlobalStatic::ANIMATION_STATE_ANOTHER_MOVE);
}

bool CharacterObject::IsAnimationState(std::string_view aAnimationName) const
{
    return m_Animator && m_Animator->IsInState(aAnimationName);
}

void CharacterObject::OnStateMachineEnter(AnimationPlayer& aAnimator, int aStateMachinePathHash)
{
    LogManager::PushString(
        Format("### name : {0} | stateMachinePathHash : {1}", aAnimator.GetEntity().GetName(), aStateMachinePathHash));
}

// Stun and immunity to knock-back are lifted together, both on return to normal and on a fresh
// hit.
void CharacterObject::StunOff()
{
    m_bStuned = false;
    m_bNoHitBack = false;
}

// Like its counterpart below, this also frees the hands, so afterwards only a fading clip can hold
// off a breakable DoNormal.
void CharacterObject::AnotherAnimationOn()
{
    m_bSetAnotherAnimation = true;
    m_bBreakHandAction = false;
}

void CharacterObject::AnotherAnimationOff()
{
    m_bSetAnotherAnimation = false;
    m_bBreakHandAction = false;
}

void CharacterObject::AnotherAnimationRandom(int /*aPercent*/)
{
    AnotherAnimationOn();
}

// The ball is looked up at the moment of the call; with no current ball nothing happens.
void CharacterObject::DoBallShot()
{
    if (const Ref<BallObject> lBall = EventUtility::Instance().mCurrentBallObject) {
        lBall->Shot();
    }
}

void CharacterObject::DoBallShotParticle()
{
    if (const Ref<BallObject> lBall = EventUtility::Instance().mCurrentBallObject) {
        lBall->ShotParticle();
    }
}

} // namespace tumble
