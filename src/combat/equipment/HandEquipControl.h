#pragma once

#include "actors/CharacterEnums.h"
#include "combat/equipment/EquipControl.h"
#include "platform/graphics/Ramp.h"

namespace tumble {

class BaseObject;
class ParticleEmitter;
class Sprite;
class SpriteView;
class TrailView;

// One hand of an actor. It shows the held item, carries the collider with which the hand strikes, and draws the
// swing's trail. Its owner decides what it holds and when the collider is on.
class HandEquipControl : public EquipControl {
public:
    static void Describe(TypeBuilder<HandEquipControl>& aType);

    // The held item: HandEquipControl.cpp

    // Takes the character at the root as the wielder, when there is one.
    void SetUsingObject();
    void ChangeEquipment(int aSlotNumberOrItemIndex, bool aIsNpc) override;
    void SetBareHand();
    void ResetHandEquipImage(std::string_view aStrIndex);
    // The frame shown; none for a bare hand.
    AssetRef<Sprite> GetArraySprite() const;
    void SetNextSprite();
    void SetPreviousSprite();
    void SetFirstSprite();
    void SetCurrentIndexSprite();
    Ref<SpriteView> GetView() const;
    // The width of the sprite shown; 0 without one.
    float GetShownWidth() const;
    // The hand's one collider; none before it is first equipped.
    Ref<Collider> GetCollider() const { return m_Collider; }

    // The trail and the particle: HandTrail.cpp

    void ResetTrail();
    void SetUpTrail(float aSize, eENCHANT_TYPE aEnchantType, eWEAPON_TYPE aWeaponType);
    void SetInitTrail();
    // A bare trail starts at the hand itself, as in casting.
    void SetTrailActive(bool aEnable, eENCHANT_TYPE aEnchantType, bool aBare);
    void SetParticleActive(bool aBool);
    void DeleteParticle();

    // The attack value: HandAttack.cpp

    // With aUIprint, without its random part.
    virtual int ResultEquipmentsHandAtk(bool aUIprint);
    // Signed: away from the wielder.
    virtual float GetKnockBackPowerFromEquip(const Entity& aKnockedObject);
    static float StatRating(int aStat);
    static float ParamGradeToValue(ePARAM_GRADE aParamGrade, int aStatValue);
    // The wielder is too weak for the item; the wielder meets all four of its requirements.
    bool IsOverWeight() const;
    bool IsStatCondition() const;

    // Melee contact: HandContact.cpp

    void DoContactObject(const Contact& aContact);
    void CheckCollisionCondition(bool& aCondition, Ref<Entity> aContactObject) const;
    void ContactObjectProcess(Entity& aContactObject, Vec3 aContactPoint);
    void SwordParringDone(Entity& aOtherHand, Vec3 aContactPoint);
    // The hit-stop.
    Routine DoStopAndPlay();

    // The share of the damage dealt that heals the wielder.
    float m_fDrainRate = 0;
    Ref<TrailView> m_SwingTrailRender;
    Ref<ParticleEmitter> m_ParticleSystem;
    Ref<CharacterObject> m_UsingObject;
    std::vector<AssetRef<Sprite>> m_ArraySprite;
    int m_SpriteIndex = 0;
    // Strikes with the wielder's contact damage, as an animal's foot does.
    bool m_bSetDefaultDamage = false;
    bool m_bDoStopAndPlay = false;
    Gradient mDefaultSwingGradient;
    eHAND_TYPE m_eHandType = eHAND_TYPE::LEFT;

protected:
    void FillEquip(int aSlotNumberOrItemIndex, bool aIsNpc);

private:
    void OnEnable() override;
    // Switching the wielder off ends its routines, and must not leave it frozen.
    void OnDisable() override { EndHitStop(); }
    void OnContactBegin(const Contact& aContact) override;
    void OnContactStay(const Contact& aContact) override;

    void RemoveColliders();
    void AddPunchCollider();
    void SetHandCollider();
    void AddEquipmentCollider();
    void ApplyEnchantLook();
    void SetSwooshiTex(eENCHANT_TYPE aEnchantType);
    void PlaceTrail(Vec2 aPosition, float aStartWidth);

    // A light shield in the left hand strikes nobody.
    bool OnlyGuards() const;
    bool CanStrike(BaseObject& aTarget) const;
    void StrikeGuard(CharacterObject& aTarget, Ref<HandEquipControl> aGuardingHand, Vec3 aPoint, bool aWithWeapon);
    void ClashWeapons(CharacterObject& aOpponent, Entity& aOtherHand, Vec3 aPoint);
    void StrikeBody(BaseObject& aTarget, Vec3 aPoint);
    void BlockBullet(Entity& aBullet, Vec3 aPoint);
    void StartHitStop();
    void EndHitStop();
    Ref<HandEquipControl> OtherHandInHitStop() const;

    Ref<Collider> m_Collider;
    float m_fSpeedBeforeHitStop = 1;
};

} // namespace tumble
