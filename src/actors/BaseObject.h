#pragma once

#include "actors/CharacterEnums.h"
#include "actors/ObjectData.h"
#include "actors/ObjectState.h"
#include "platform/objects/Component.h"

namespace tumble {

class AnimationPlayer;
class Body;
class FloorObject;
class GuageBar;
class HandEquipControl;
class LadderObject;
class ParticleEmitter;
class SkillBase;
class SkillExecutor;
enum class eFX_SOUND_CLIP;

// The base of every living object of a field: the player, people, creatures and bosses. It sits on the actor's
// root object and holds its stats, its side, the wishes that input or AI write, what its probes feel, and its
// state. Every hit ends here, whatever delivers it. The operations are in actors/base/, a file to a topic.
class BaseObject : public Component {
public:
    static void Describe(TypeBuilder<BaseObject>& aType);

    // State

    virtual void SetState(eOBJECT_STATE aState) = 0;
    eOBJECT_STATE GetState() const { return m_eObjectState; }
    void SetStateForMechanim(eOBJECT_STATE eState) { SetState(eState); }

    // Stats

    const ObjectData& GetObjectData() const { return m_ObjectData; }
    const std::string& GetName() const { return m_ObjectData.mName; }
    void SetName(std::string_view aName) { m_ObjectData.mName = aName; }
    int GetLevel() const { return m_ObjectData.mLevel; }
    void SetLevel(int aLevel) { m_ObjectData.mLevel = aLevel; }

    int GetExp() const { return m_ObjectData.mExp; }
    int GetNextLevelExp() const { return m_ObjectData.mNextLevelExp; }
    virtual void SetExp(int aExp) { m_ObjectData.mExp = aExp; }
    virtual void SetNextLevelExp(int aExp) { m_ObjectData.mNextLevelExp = aExp; }
    virtual void SetAddExp(int aExp);

    // A lower maximum does not cut the current value.
    int GetHP() const { return m_ObjectData.mHp; }
    int GetMaxHP() const { return m_ObjectData.mMaxHp; }
    virtual void SetHP(int aHp);
    virtual void SetMaxHP(int aMaxHp) { m_ObjectData.mMaxHp = aMaxHp; }
    virtual void SetAddHP(int aHp);
    int GetMP() const { return m_ObjectData.mMp; }
    int GetMaxMP() const { return m_ObjectData.mMaxMp; }
    virtual void SetMP(int aMp);
    virtual void SetMaxMP(int aMaxMp) { m_ObjectData.mMaxMp = aMaxMp; }
    virtual void SetAddMP(int aMp);
    float GetStamina() const { return m_ObjectData.mStamina; }
    float GetMaxStamina() const { return m_ObjectData.mMaxStamina; }
    virtual void SetStamina(float aStamina) { m_ObjectData.mStamina = aStamina; }
    virtual void SetMaxStamina(float aMaxStamina) { m_ObjectData.mMaxStamina = aMaxStamina; }
    virtual void SetAddStamina(float aStamina);
    float GetStaminaRefreshInterval() const { return m_ObjectData.mStaminaRefreshInterval; }
    void SetStaminaRefreshInterval(float aSeconds) { m_ObjectData.mStaminaRefreshInterval = aSeconds; }

    int GetGold() const { return m_ObjectData.mGold; }
    void SetGold(int aGold) { m_ObjectData.mGold = std::max(aGold, 0); }
    void SetAddGold(int aGold);
    int GetAtk() const { return m_ObjectData.mAtk; }
    void SetAtk(int aAtk) { m_ObjectData.mAtk = std::max(aAtk, 0); }
    int GetDfn() const { return m_ObjectData.mDfn; }
    void SetDfn(int aDfn) { m_ObjectData.mDfn = std::max(aDfn, 0); }

    int GetHealth() const { return m_ObjectData.mHealth; }
    void SetHealth(int aValue) { m_ObjectData.mHealth = aValue; }
    int GetEndurance() const { return m_ObjectData.mEndurance; }
    void SetEndurance(int aValue) { m_ObjectData.mEndurance = aValue; }
    int GetStrength() const { return m_ObjectData.mStrength; }
    void SetStrength(int aValue) { m_ObjectData.mStrength = aValue; }
    int GetDexterity() const { return m_ObjectData.mDexterity; }
    void SetDexterity(int aValue) { m_ObjectData.mDexterity = aValue; }
    int GetIntelligence() const { return m_ObjectData.mIntelligence; }
    void SetIntelligence(int aValue) { m_ObjectData.mIntelligence = aValue; }
    int GetBelief() const { return m_ObjectData.mBelief; }
    void SetBelief(int aValue) { m_ObjectData.mBelief = aValue; }
    int GetStat(eSTAT_LIST aStat) const;
    int GetStatUpValue() const { return m_ObjectData.mRemainStatValue; }
    void SetStatUpValue(int aPoints) { m_ObjectData.mRemainStatValue = aPoints; }
    void AddStatUpValue(int aPoints);
    int GetInventoryLine() const { return m_ObjectData.mInventoryLine; }
    void SetInventoryLine(int aLines) { m_ObjectData.mInventoryLine = aLines; }

    float GetMaxMoveSpeed() const { return m_fMaxMoveSpeed; }
    void SetMaxMoveSpeed(float aSpeed) { m_fMaxMoveSpeed = aSpeed; }
    void SetScale(float aScale) { m_fScale = aScale; }
    float GetAnimationSpeed() const { return m_fAnimationSpeed; }
    void SetAnimationSpeed(float aSpeed) { m_fAnimationSpeed = aSpeed; }

    // Other actors

    // +1 while the body faces left, as it is drawn; -1 while it faces right.
    int GetDir() const { return GetEntity().GetLocalScale().x > 0 ? 1 : -1; }
    // Whether the other actor is ahead.
    bool IsObjectMySide(Ref<BaseObject> aOther) const;
    virtual void SetSightObject(Ref<BaseObject> aSightdObject) { m_SightdObject = aSightdObject; }
    // None or a dead actor clears the target; one of the own pact leaves it as it is.
    virtual void SetTarget(Ref<BaseObject> aTarget);
    void SetForwardTarget(Ref<BaseObject> aForwardObject) { m_ForwardObject = aForwardObject; }
    virtual void SetLastAttackMeObject(Ref<BaseObject> aAttacker) { m_LastAttackingMeObject = aAttacker; }

    // Skills

    void AddSkillData(std::shared_ptr<SkillBase> aSkill);
    std::vector<std::shared_ptr<SkillBase>>& GetLearnedSkillList() { return m_listLearnedSkillsData; }
    virtual std::shared_ptr<SkillBase> GetSelectedSkill(int aSkillIndex);
    // False without a selected skill.
    virtual bool DoSelectedSkill();
    void DoSkill(std::string_view aFunctionName);

    // Being hit. Those that return a number return the HP taken.

    virtual void AttackDone(Ref<BaseObject> aAttacker, int aAttack, float aKnockBack, eFX_SOUND_CLIP aHitSound,
                            Vec3 aContactPoint, bool aSlash);
    virtual void AttackDone(HandEquipControl& aHand, Vec3 aContactPoint);
    // Damage with the flinch and the red flash.
    int DoDamege(int aDamege);
    // Damage alone; at least 1 HP.
    virtual int Damege(int aDamege, Color aColor, bool aHideGuage);
    virtual void HitBack(float /*aHitPower*/) {}
    virtual int ResultEquipmentsDef() { return 0; }
    virtual void Heal(int aAmount);
    void ImmortalOn() { m_bImmortal = true; }
    void ImmortalOff() { m_bImmortal = false; }
    // Whether no blow lands now.
    virtual bool IsImmortal() const { return m_bImmortal; }

    // Guarding

    bool GuardCondition(const Entity& aAttacker) const;
    // Whether the hit was held off.
    bool GuardDone(int aDamege, int aDefencePercent, Vec3 aContactPoint, float aKnockBack);
    void GuardSuccess(int aGuardDamege, float aStaminaCost, float aKnockBack, int aDefencePercent);
    void GuardFX(Vec3 aContactPoint);
    static float GetNeedStamina(float aWeight) { return aWeight * 5; }
    bool isEnoughStaminaWithRawData(float aCost) const { return aCost <= GetStamina(); }
    virtual float GetNeedDashStamina() { return 25; }

    // Debuffs and hit effects

    // May be started on any object: the actor need not outlive the delay.
    Routine StartDebuffEffect(float aStartDelay, float aInterval, eDEBUFF_STATE aDebuff, float aPower, int aTicks,
                              Ref<BaseObject> aAttacker);
    void DoBurn();
    void DoDarkBurn();
    void DoDark(Ref<BaseObject> aAttacker, int aDamege);
    void DoBlood();
    // Tints the body, or only the part of that name, toward the colour and back, each way taking aTime.
    Routine DoFlashOnce(Color aColor, float aTime, std::string aObjectName = {});
    void SetMaterialDefaultColor();
    // Without an emitter, the one at the body's centre.
    void BloodFlood(bool aOn, Ref<ParticleEmitter> aEmitter = {});
    // Readies a bleeding emitter under the anchor, or with aBeside under the anchor's parent, where the anchor is.
    static void InitBloodFood(Ref<ParticleEmitter> aEmitter, Entity& aAnchor, Vec3 aOffset, bool aBeside);
    void TurnBackObjectPool(std::string_view aTag);

    // Death
    // A hit has taken its last HP, or the ground is deadly.
    virtual void Killed() = 0;

    // Lets the body go limp. With a part name only that part does, and it is cut loose.
    void KillRegDoll(Vec2 aImpulse, std::string_view aPartName, bool aRemovePhysics);
    // One frame of the fade of a dead body; calls AfterDie at its end.
    void DieFlashUpdate();
    // Drops a pickup with what the drop table yields.
    void SpwanItem();
    // For each row its item index, or -1 when it does not drop.
    static std::vector<int> SelectDropItem(const std::vector<ItemRateData>& aTable);

    // Captions. Each shows only while none of its kind does.

    void SpwanNotEnoughStamina();
    void SpwanNotEnoughMana();
    void SpwanInCorrectEquipment();
    void SpwanInCorrectSkill();
    void SpwanTextReset();

    // The body

    void AirStop();
    void AirStopEnd();
    // A hop forward and up.
    void OneStep(float aStep);
    void OneStep(float aX, float aY);
    // Left becomes right; right, or standing still, becomes left.
    void ReverseMovingValue();
    void IgnoreCollision(Ref<Entity> aBullet);
    void SetEnableColliders(bool aEnable);

    // Wishes, written by input, AI and events.
    bool m_bDoJump = false;
    bool m_bDoRight = false;
    bool m_bDoLeft = false;
    bool m_bDoRightHand = false;
    bool m_bDoLeftHand = false;
    bool m_bDoDash = false;
    bool m_bDoMoveStop = false;
    bool m_bDoUp = false;
    bool m_bDoDown = false;
    bool m_bDoPress = false;
    bool m_bDoCancel = false;

    // What the probes feel.
    bool m_bLandChecker = false;
    bool m_bAirChecker = false;
    bool m_bHitWall = false;
    bool m_bHitTopBlock = false;
    bool mIsInCamera = false;
    Ref<LadderObject> m_CurrentLadder;
    Ref<FloorObject> m_CurrentFloor;
    Ref<BaseObject> m_SightdObject;
    Ref<BaseObject> m_ForwardObject;

    eOBJECT_STATE m_eObjectState = eOBJECT_STATE::NONE;
    // Actors of one pact are friends.
    int m_nPactNumber = 0;
    std::string mTitleNameKey;
    bool m_bIsBoss = false;
    // A display model inside a screen.
    bool m_UIMode = false;
    std::vector<ItemRateData> m_ListDropTable;

    Ref<BaseObject> m_TargetBaseObject;
    Ref<BaseObject> m_LastAttackingMeObject;
    // The victim of this actor's finisher.
    Ref<BaseObject> m_CriticalAttackedObject;
    float m_fTargetDistance = 0;
    // What the running attack has already dealt with.
    std::vector<Ref<Entity>> m_listAttackingCollisionGameObjects;
    int m_nDefaultContactDamage = 10;

    // The two-handed stance.
    bool m_bChangeStance = false;
    // Set for a moment after a blocked hit; further hits are then blocked for nothing.
    bool m_bGuardDameged = false;
    // Super armour: hits do not make the actor flinch.
    bool m_bNoDamegingAnimation = false;
    bool m_bNoHitBack = false;
    // Held by another's finisher.
    bool m_bCriticalDamegeState = false;
    bool m_bStuned = false;
    bool m_bParring = false;
    int m_nDebufBurnCount = 0;
    int m_nDebufDarkBurnCount = 0;
    int m_nLimitDebufBurnCount = 0;
    int m_nLimitDebufDarkBurnCount = 0;
    // The push that the body gets when it goes limp.
    Vec2 m_vLastHitback{1, 1};
    float m_fAlpha = 1;
    // The death fade has ended.
    bool m_bDie = false;

    Ref<Body> m_Rigidbody2D;
    Vec2 m_vMovingVec{0, 0};
    Vec2 m_vResultMovingVec{0, 0};
    float m_fDashSpeed = 0;
    float m_fOrgDashSpeed = 2;
    bool m_bAirStop = false;
    float m_fOrgGravityValue = 2.7F;

    Ref<Entity> m_Slash;
    Ref<Entity> m_BloodFloodParticle_Center;
    Ref<Entity> m_CastingParticle;
    float m_fCastingParticleScale = 1;
    Ref<Entity> m_NotEnoughStaminaText;
    Ref<Entity> m_NotEnoughManaText;
    Ref<Entity> m_IncorrectSkill;
    Ref<Entity> m_IncorrectEquip;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    // A hit has left the actor alive; the death fade has ended.
    virtual void Hited() = 0;
    virtual void AfterDie() = 0;
    // The damage step of DoDamege, in the colour and with the gauge of this kind of actor.
    virtual int DamegeByKind(int aDamege);
    virtual bool IsEquipmentMetal() const { return false; }

    void CheckAttackStateUpdate();
    void SetUpGuage();
    void TopCenterGuageUpdate();

    ObjectData m_ObjectData;
    float m_fScale = 1;
    float m_fAnimationSpeed = 1;
    float m_fJumpAccSpeed = 35;
    float m_fAccSpeed = 30;
    float m_fOrgAccSpeed = 30;
    float m_fMaxMoveSpeed = 1;
    bool m_bImmortal = false;
    // The death fade's speed, per second.
    float m_fAlphaModifier = 0.65F;
    float m_fDyingHeight = -250;
    float m_fCamStopHeight = -203;
    std::vector<std::shared_ptr<SkillBase>> m_listLearnedSkillsData;
    int m_nSelectedSkillIndex = -1;
    std::shared_ptr<SkillExecutor> m_SkillExecutor;
    Ref<GuageBar> m_HpBigTopGuageBar;

private:
    void ReleaseGuage();
    void SpwanCaption(Ref<Entity>& aCaption, std::string_view aTextKey, Color aColor);
    void PlayHitSound(eFX_SOUND_CLIP aSound, Vec3 aContactPoint);
    eFX_SOUND_CLIP SetMetalSound(Vec3 aContactPoint, eFX_SOUND_CLIP aSound);
    void GuardDamege(int aAttack, int aDefencePercent);
    void DoSetGuardDamege();
    void ReleaseGuardDamege() { m_bGuardDameged = false; }
    static Routine BeginDebuff(Ref<BaseObject> aVictim, float aStartDelay, float aInterval, eDEBUFF_STATE aDebuff,
                               float aPower, int aTicks, Ref<BaseObject> aAttacker);
    Routine RunDebuff(eDEBUFF_STATE aDebuff, float aInterval, int aPower, Ref<BaseObject> aAttacker);
    void SpwanBodyParticle(std::string_view aTag);
    Routine ReleaseParts(Ref<Entity> aPart);

    // The boss whose HP the HUD's one big bar shows.
    static inline Ref<BaseObject> sGuageOwner;

    bool m_bBurning = false;
    bool m_bDarkBurn = false;
    Color m_Color;
    Ref<Entity> m_BodyParticle;
};

} // namespace tumble
