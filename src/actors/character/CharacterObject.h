#pragma once

#include "actors/BaseObject.h"

#include <array>
#include <optional>

namespace tumble {

class AirChecker;
class CollChecker;
class ItemBase;
class Sprite;
struct PersonalityData;
enum class eENCHANT_TYPE;
enum class eWEAPON_TYPE;

// A humanoid built from sprite parts under the child "Player_Body": the player, every person, the infested, and
// the figure on the world map. Whoever drives it writes the wishes of BaseObject; this class turns them into motion
// and attacks, and its animation clips call back, by name, at the moments that matter. The bodies of the
// operations lie beside this header, in a file for each of the headings below.
class CharacterObject : public BaseObject {
public:
    enum class eSTATE_CASTING_TYPE { LEFT, RIGHT };

    // For ChangeHairStyle a random style, for ChangeBreadStyle none.
    static constexpr int kAnyStyle = -100;

    static void Describe(TypeBuilder<CharacterObject>& aType);
    CharacterObject();

    // Loads the stats; the first frame calls it.
    virtual void SetCharacterStatus();
    // Tells the hands and the probes whose they are.
    void SetUsingObject();
    Ref<AnimationPlayer> GetAnimator() const { return m_Animator; }
    Ref<HandEquipControl> GetRightHandControl() const { return m_RightHandWeaponContoller; }
    Ref<HandEquipControl> GetLeftHandControl() const { return m_LeftHandWeaponContoller; }
    // The colliders at which the body can be hit.
    void SetPartsCollider(bool aCol);
    void EnablePartsCollider() { SetPartsCollider(true); }
    void DisablePartsCollider() { SetPartsCollider(false); }

    // Looks. Change stores and applies, Set applies what is stored, Prev and Next step and answer the new value.

    void ChangeGender(eGENDER aChangeGender);
    void ChangeHairStyle(int aIndex);
    void ChangeBreadStyle(int aIndex);
    void ChangeHairColor(int aIndex);
    void ChangeSkinColor(int aIndex);
    virtual void SetBaseSprite();
    void SetHairStyle();
    void SetBreadStyle();
    void SetHairColor();
    void SetSkinColor();
    int PrevHairStyle();
    int NextHairStyle();
    int PrevBreadStyle();
    int NextBreadStyle();
    int PrevHairColor();
    int NextHairColor();
    int PrevSkinColor();
    int NextSkinColor();
    eGENDER GetGender() const { return m_eGender; }
    int GetHairStyle() const { return m_nHairStyleNumber; }
    int GetBreadStyle() const { return m_nBreadStyleNumber; }
    int GetHairColor() const { return m_nHairColorNumber; }
    int GetSkinColor() const { return m_nSkinColorNumber; }
    void SetHairView(bool aShow);
    void SetBreadView(bool aShow);
    void SetHelmView(bool aShow);
    // aSlotNumber is an inventory position with aIsPlayer, else an item index; -1 takes the armour off.
    void DoChangeArmor(int aSlotNumber, eEQUIPMENT_SLOT_TYPE aEquipType, bool aIsPlayer, bool aUI);
    void DoChangeArmorColor(Color aColor, eEQUIPMENT_SLOT_TYPE aEquipType, bool aIsPlayer = false);

    // States

    void SetState(eOBJECT_STATE aState) override;
    // Returns to NORMAL. A breakable return gives way to a cross-fade that is under way.
    void DoNormal(bool aBreakable);
    void BeSetStateNormal();
    bool IsNormalStateBreak() const;
    void DoAnimatorStateNormal();
    void ReadyToAttack();
    int Damege(int aDamege, Color aColor, bool aHideGuage) override;
    // A knock-down, backward.
    void Down(float aPower);
    bool IsDown() const;
    bool IsAnotherMovePlaying() const;
    virtual bool IsAnimationState(std::string_view aAnimationName) const;
    void OnStateMachineEnter(AnimationPlayer& aAnimator, int aStateMachinePathHash);
    void SetMove() { m_bDoMoveStop = false; }
    void SetMoveStop() { m_bDoMoveStop = true; }
    void StartStaminaRegain() { m_bStopStaminaRegain = false; }
    void StopStaminaRegain() { m_bStopStaminaRegain = true; }
    void DisableBreakHandAction() { m_bBreakHandAction = false; }
    void StunOff();
    // Open and close the combo window.
    virtual void AnotherAnimationOn();
    virtual void AnotherAnimationOff();
    void AnotherAnimationRandom(int aPercent);
    void PlayFxSoundClip(eFX_SOUND_CLIP aSoundClip);
    virtual void DoBallShot();
    virtual void DoBallShotParticle();

    // Motion

    void StopHorizontalMove();
    void StopVerticalMove();
    void DoVerticalMove(bool aUp);
    void ReleaseClimb();
    // While falling, the feet pass through floors.
    void SetFalling(bool aFall);
    bool IsFalling() const;
    void DoDash();
    void DoStopHorizontal();
    float GetOrgAccSpeed() const { return m_fOrgAccSpeed; }
    void SetOrgAccSpeed(float aAccSpeed) { m_fOrgAccSpeed = aAccSpeed; }
    void SetAccSpeed(float aAccSpeed) { m_fAccSpeed = aAccSpeed; }

    // Jumping and landing

    bool IsJumpCondition() const;
    void DoJump();
    void DoJumpRelease() { m_bDoJump = false; }
    // The name of the clip of an attack made in the air.
    std::string AirStateCheck(std::string_view aPrefix, eEQUIPMENT_SLOT_TYPE aSlot) const;
    void DoFallingEnd();
    void FallingEnd(std::string_view aHandType);
    void FallingToNormal();
    bool IsFallingEndState() const;
    void SpwanAirEndParticle(Vec3 aPoint);
    void SpwanDashParticle();
    void SpwanJumpParticle();
    void RollOnce();
    void DanceJump();

    // Load: weight, stamina and the powers of the ball shot

    float GetWeight() const;
    float GetMaxWeight() const;
    // 1 with nothing worn, 0 at the limit, and negative beyond it.
    virtual float WeightRate() const;
    float GetNeedJumpStamina() const;
    float GetNeedDashStamina() override;
    void UseStamina(Ref<HandEquipControl> aHandEquipControll);
    bool isEnoughStamina(float aWeight) const { return isEnoughStaminaWithRawData(GetNeedStamina(aWeight)); }
    bool isEnoughMana(int aMana) const { return GetMP() >= aMana; }
    // The sum of item data 1, 2, 3 or 4 over the equipment.
    float GetResultDataEquipments(int aType) const;
    float GetHorizontalPower() const { return mBasePowerX + GetResultDataEquipments(1); }
    float GetVerticalPower() const { return mBasePowerY + GetResultDataEquipments(2); }
    float GetBackSpinPower() const { return GetResultDataEquipments(3); }
    float GetBouncePower() const { return GetResultDataEquipments(4); }
    bool IsEquipmentMetal() const override;

    // Attacks

    // Composes the name of the attack that the pressed hand makes now. A shield raises the guard instead.
    std::string ResultAnimationString();
    std::string ResultWeaponString(eWEAPON_TYPE aWeaponType) const;
    std::string ResultEtcSkillString();
    void DoAttackAnimation(std::string_view aAnimationName, bool aCrossFade);
    void SetAirWeaponSpeed(float aWeight);
    bool IsEquipGreatWeapon() const;
    void DoChangeStance();

    // Hands

    void DoHandAction(Ref<HandEquipControl> aUsingHand, Ref<HandEquipControl> aNotusingHand);
    void SetHandEquipmentsColliding(Ref<HandEquipControl> aHandEquipControll, bool aOn);
    void AttackPointRelease();
    void ShowHandTrail(Ref<HandEquipControl> aUsingHand, eENCHANT_TYPE aEnchantType, bool aEtcHandSkill);
    void ShowHandTrailEffect(Ref<HandEquipControl> aHandEquipControl, eENCHANT_TYPE aEnchant);
    void SetHandControlTrailRender(Ref<HandEquipControl> aHand, bool aIsEnable);
    void SetTrailDisable(Ref<HandEquipControl> aHand) { SetHandControlTrailRender(aHand, false); }
    void DisableLeftTrailRenderInvoke();
    void DisableRightTrailRenderInvoke();
    void DisableLeftTrailRender();
    void DisableRightTrailRender();
    void DisableAllHandParticle();
    void SetLeftHandSort();
    void SetRightHandSortChange(eHAND_TYPE aHandType);
    void SetLeftHandSortChange(eHAND_TYPE aHandType);
    void DoChangeNextSpriteLeftHand();
    void DoChangePreviousSpriteLeftHand();
    void DoChangeFirstSpriteLeftHand();
    // Only a bow has frames, and it is held in the left hand.
    void DoChangeNextSpriteRightHand() {}
    void DoChangePreviousSpriteRightHand() {}
    void DoChangeFirstSpriteRightHand() {}
    void DoChangeBow(int aItemIndex);

    // Guard, stun and the finisher

    using BaseObject::GuardDone;
    // One melee hit on this character's shield, or on its weapon. Whether it was held off.
    bool GuardDone(Ref<HandEquipControl> aAttackerHandEquip, Ref<HandEquipControl> aDffenderHandEquip, Vec3 aPos,
                   bool aWeaponUsingGuard);
    void GuardRelease();
    void GuardFailedAnimationDataSet();
    void StunOn();
    bool IsCriticalAttackMove() const;
    void CloseUp();
    void CloseOut();
    void CriticalAttackingOn();
    void CriticalAttackingOff();
    void CriticalAttackedObjectBloodOn();
    void CriticalAttackedObjectBloodOff();
    void DoAttackForward();
    void CriticalAttackedObjectDown();
    void CriticalStateOn() { m_bCriticalDamegeState = true; }
    void CriticalStateOff() { m_bCriticalDamegeState = false; }
    void IfDieThenStop();
    void CriticalStateEnd();
    // The pose of one who is held by a finisher.
    void SetCriticalSet();

    // Casting. A clip raises CastingReady or HandParticleOn, CastingStart, DoSelectedSkill and CastingEnd.

    void SelecteAbsoluteSkillIndex(int aIndex) { m_nSelectedSkillIndex = aIndex; }
    // Whether the hand's weapon suits the selected skill.
    bool CheckCastingType(bool aLeft);
    void HandParticleOn();
    void HandParticleOff();
    void CastingReady(eSTATE_CASTING_TYPE aCastingType);
    void CastingStart(eSTATE_CASTING_TYPE aCastingType);
    void CastingStartWithOutSpeed(eSTATE_CASTING_TYPE aCastingType);
    void CastingEnd(eSTATE_CASTING_TYPE aCastingType);
    bool DoSelectedSkill() override;

    // Archery. A clip raises one of the four aims, SpwanEquippedBullet and ShootArrow.

    void SetForwardShot();
    void SetUpForwardShot();
    void SetUpShot();
    void SetDownForwardShot();
    virtual void SpwanEquippedBullet();
    void ShootArrow();
    // Returns the arrow in hand to its pool.
    void DisableDamegeStateArrow();
    virtual std::string GetArrowShotString() const { return "ArrowShot"; }
    virtual std::string GetArrowShotUpString() const { return "ArrowShotUpForward"; }
    virtual std::string GetArrowShotDownForwardString() const { return "ArrowShotDownForward"; }
    virtual std::string GetArrowShotUpForwardString() const { return "ArrowShotUpForward"; }
    int GetArrowInventorySlot() const;

    // Inventory. A position is a row's place in mInventoryOwnersItemList.

    std::shared_ptr<ItemBase>& Equipment(eEQUIPMENT_SLOT_TYPE aSlot) { return m_Equipments.at(std::size_t(aSlot)); }
    const std::shared_ptr<ItemBase>& Equipment(eEQUIPMENT_SLOT_TYPE aSlot) const
    {
        return m_Equipments.at(std::size_t(aSlot));
    }
    void AddItem(int aIndex, eENCHANT_TYPE aEnchantType, int aEnchantLevel);
    // Whether the bag takes one more of the item: it holds as much as the slot keeps, and no more.
    bool HasRoomFor(int aIndex) const;
    // Stacks one unit onto the first row of that index, or appends the item.
    void CheckIfItemExist(int aItemIndex, std::shared_ptr<ItemBase> aItem);
    void AddItemAtEmptySlot(std::shared_ptr<ItemBase> aItem);
    // Rebuilds the rows from the three saved lists.
    void ItemListRefresh();
    // The position of the last row of that item index, or -1.
    int GetInventorySlot(int aIndex) const;
    // False, with nothing changed, when there are too few or the item cannot be used.
    bool UsingItemFromIndex(int aIndex, int aUsingCount);
    // Takes units off the row at that position when the item accepts being used. An emptied row goes.
    bool UseUpRow(int aPosition, int aCount, bool aDoReSetAnimation);
    // Null when there is no row at that position.
    std::shared_ptr<ItemBase> GetInventoryRow(int aPosition) const;
    // The equipment slot of the row at that position; -1 for a row that is no equipment.
    int SelectedItemTypeToEquipmentSlotIndex(int aTargetSlotNumber) const;
    void AllReleaseHandEquipment(bool aDoReSetAnimation);
    void AllReleaseEquipment();
    virtual void EquipItemSlotNumber(int /*aTargetSlotNumber*/, bool /*aLeftHand*/, bool /*aDoReSetAnimation*/) {}
    virtual void DoChangeRightHand(int /*aSlotNumber*/, bool /*aDoReSetAnimation*/) {}
    virtual void DoChangeLeftHand(int /*aSlotNumber*/, bool /*aDoReSetAnimation*/) {}

    // The palettes, which all characters share.
    static const std::vector<Color> m_listHairColor;
    static const std::vector<Color> m_listSkinColor;

    int mMoral = 0;
    int mFame = 0;
    eAI_TYPE m_eCurrentAiType = eAI_TYPE::DISABLE;
    std::vector<std::shared_ptr<PersonalityData>> m_listPersonality;
    // Its weapons hit its own pact too.
    bool mPactPass = false;
    float mBasePowerX = 1000;
    float mBasePowerY = 1000;

    eGENDER m_eGender = eGENDER::MALE;
    int m_nHairStyleNumber = -1;
    int m_nBreadStyleNumber = -1;
    int m_nHairColorNumber = 0;
    int m_nSkinColorNumber = 0;
    std::vector<AssetRef<Sprite>> m_ArrayCharacterSprites;
    bool m_bCharacterCreateScene = false;

    Ref<AnimationPlayer> m_Animator;
    Ref<HandEquipControl> m_RightHandWeaponContoller;
    Ref<HandEquipControl> m_LeftHandWeaponContoller;
    Ref<Entity> m_BowWeaponContoller;
    // The armour object that was changed last.
    Ref<Entity> m_ArmorContoller;
    Ref<Entity> m_Hair;
    Ref<Entity> m_Bread;
    Ref<Entity> m_HeadPart;
    Ref<Entity> m_Head;
    Ref<Entity> m_Body;
    Ref<Entity> m_LeftArm;
    Ref<Entity> m_RightArm;
    Ref<Entity> m_LeftForeArm;
    Ref<Entity> m_RightForeArm;
    Ref<Entity> m_LeftTight;
    Ref<Entity> m_RightTight;
    Ref<Entity> m_LeftLegs;
    Ref<Entity> m_RightLegs;
    Ref<Entity> m_LeftFoot;
    Ref<Entity> m_RightFoot;
    Ref<Entity> m_GroundChecker;
    Ref<AirChecker> m_AirChecker;
    Ref<CollChecker> m_CollChecker;
    Ref<Entity> m_BloodFloodParticle_Head;
    Ref<Entity> m_BloodFloodParticle_L_Arm;
    Ref<Entity> m_BloodFloodParticle_R_Arm;
    Ref<Entity> m_BloodFloodParticle_L_Leg;
    Ref<Entity> m_BloodFloodParticle_R_Leg;

    std::vector<std::shared_ptr<ItemBase>> mInventoryOwnersItemList;
    // By eEQUIPMENT_SLOT_TYPE. Never null: an empty slot holds a blank item. The player's hold inventory rows.
    std::array<std::shared_ptr<ItemBase>, kEquipmentSlotCount> m_Equipments;
    // The inventory as it is saved, an element for each unit.
    std::vector<int> m_listPlayerHavingItemIndex;
    std::vector<int> m_listPlayerHavingItemEnchantType;
    std::vector<int> m_listPlayerHavingItemEnchantLevel;

    bool m_bClimbing = false;
    float m_fGravityScale = 0;
    // Degrees between the way ahead and the ground's normal there; 180 when nothing rises ahead.
    float m_fEdgeAngle = 0;
    // A gap or a wall lies ahead.
    bool m_bEdgeBlankCheck = false;
    float m_fTopRayLength = 0.15F;
    float m_fMidRayLength = 0.15F;
    float m_fBottomRayLength = 0.2F;
    float m_fJumpTime = 0;
    float m_fJumpPower = 4;
    float m_fJumpInput = 0;
    float m_fJumpTickInput = 0;
    // The last movement input, which aims a bow.
    float m_fCurrentVerticalValue = 0;
    bool m_bCurrentRuningState = false;
    bool m_bStopStaminaRegain = false;
    float m_fStaminaTimer = 0;

    // The combo window is open.
    bool m_bSetAnotherAnimation = false;
    // While set, a pressed hand plays nothing.
    bool m_bBreakHandAction = false;
    // The last attack's name and its parts: the hand, the weapon, and the mark of a follow-up blow.
    std::string m_strLastAnimationPrefix;
    std::string m_strLastAnimationMidfix;
    std::string m_strLastAnimationPostfix;
    std::string m_strLastResultHandAnimation;
    int m_nCurrentHandAnimations = 0;

    eSTATE_CASTING_TYPE m_LastCastingType = eSTATE_CASTING_TYPE::LEFT;
    bool m_bNowSkillUsing = false;
    Ref<Entity> m_CastingParticle_Left;
    Ref<Entity> m_CastingParticle_Right;
    // Where the released skill starts.
    Vec3 m_vParticleEndPos{0, 0, 0};
    Ref<Entity> m_ShootedArrow;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    // Pieces of the first frame, for a kind with a rig of its own.
    void ClearEquipments();
    static void SetUpHand(Ref<HandEquipControl> aHand, eHAND_TYPE aHandType);
    void PlaceBloodFloods();
    void FreezeLimbs();
    // Gives the twelve parts their sprites from m_ArrayCharacterSprites.
    void ApplyBodySprites();
    static void SetPartSprite(Ref<Entity> aPart, const AssetRef<Sprite>& aSprite);
    // Tags a hand, has it draw the item and sorts it. aNumber is what ChangeEquipment takes.
    static void ShowInHand(Ref<HandEquipControl> aHand, int aNumber, bool aIsNpc);

    // The animation controller's flags; without a controller they read false and keep nothing.
    bool GetAnimatorFlag(std::string_view aFlag) const;
    void SetAnimatorFlag(std::string_view aFlag, bool aOn);
    void SetAnimatorFlagsOff(std::initializer_list<std::string_view> aFlags);
    void SetAnimatorSpeed(float aSpeed);
    void PlayAnimation(std::string_view aState);
    // The controller shows a jump or a fall.
    bool IsShownInAir() const;

    void Hited() override {}
    void Killed() override { SetState(eOBJECT_STATE::DIE); }
    void DoStateSomething();
    virtual void ON_STATE_NORMAL();
    virtual void ON_STATE_RUN();
    virtual void ON_STATE_ATTACK_READY();
    virtual void ON_STATE_DAMEGED();
    virtual void ON_STATE_GUARD();
    virtual void ON_STATE_LEFT_HAND();
    virtual void ON_STATE_RIGHT_HAND();
    virtual void ON_STATE_DASH();
    virtual void ON_STATE_ACHERY();
    virtual void ON_STATE_DIE();
    virtual void ON_STATE_NONE();
    void Die();
    virtual void PlayDyingSound();

    // The steps of a frame, in order.
    void ScaleUpdate();
    virtual void DieCheckUpdate();
    void AttackUpdate();
    void DashUpdate();
    void StaminaUpdate();
    virtual void RayCastingProcessUpdate();
    virtual void AirStateUpdate();

    // The steps of a physics step, and what they are made of.
    virtual void MoveUpdate();
    virtual void JumpUpdate();
    virtual void DoMove(float aDir);
    virtual void MovingProcess(bool aRun, float aVertical, float aMaxMoveSpeed, float aInputRatio);
    virtual void SetRunAnimaionState(bool aRun, bool aWalkResult);
    void ClimbUpdate(float aClimbInputValue, bool aRun);
    void FloorUpdate(float aClimbInputValue);
    void JumpTick(float aJumpValue);
    // aDir is as GetDir answers it.
    void Face(int aDir, Vec3 aSize);
    // A guard and a drawn bow do not turn with the walk.
    bool KeepsFacing() const;
    // It has no body, hangs in the air, is stunned, or the picture is fading out.
    bool IsBodyHeld() const;
    // Whether the state lets the body be pushed at all.
    bool IsMoveCondition() const;
    // The weight rate where it sets a speed or a cost: never below 0.
    float LoadFactor() const { return std::max(WeightRate(), 0.0F); }

    virtual void DoPlayHandAnimation();
    // Sets the playback speed that suits the attack of that name.
    void SetAttackSpeed(std::string_view aAnimationName);
    std::string AimedArrowShotString() const;

private:
    void FindBodyParts();
    std::array<Ref<Entity>, 12> SkinParts() const;
    void PlayVoice(eFX_SOUND_CLIP aMale, eFX_SOUND_CLIP aFemale);
    void ShowKnockedOutFace();
    void SpwanDeathBlood();
    void RestBow();
    bool IsOverloaded() const;
    void LimitHorizontalSpeed(float aLimit);
    void SetForwardSpeed(float aSpeed);
    Ref<Collider> FeetCollider() const;
    void SpwanDust(std::string_view aTag, Vec3 aPoint);
    void SpwanLandingDust();
    Vec3 BelowAirProbe(Vec2 aOffset) const;
    bool IsAttackBlocked() const;
    // Shows the caption when it has not.
    bool HasStaminaFor(float aWeight);
    std::string ComposeAttackName();
    std::string RaiseGuard();
    std::string ComposeArmedAttack(const ItemBase& aItem, Ref<HandEquipControl> aHand);
    std::string JoinAttackName(const ItemBase& aItem);
    void BreakGuard(Ref<HandEquipControl> aAttackerHand, float aNeedStamina);
    void EndTrail(Ref<HandEquipControl> aHand, std::string_view aMethodAfterTrail);
    Ref<HandEquipControl> CastingHand(eSTATE_CASTING_TYPE aCastingType) const;
    void ReturnCastingParticles();
    void TakeArrow(Vec2 aForwardOffset, Vec2 aForwardLaunch);
    void ReleaseRow(int aPosition);
    static void SortHand(Ref<HandEquipControl> aHand, std::string_view aSortingLayer, std::optional<int> aOrder = {});
};

} // namespace tumble
