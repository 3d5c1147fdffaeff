#pragma once

#include "combat/HitList.h"
#include "data/skills/SkillTypes.h"
#include "platform/objects/Component.h"

namespace tumble {

class BaseObject;

// The base of all that flies and hurts: skill bullets, arrows, lasers and missiles. Whoever launches one sets its
// fields and starts it; it then hits each actor of another pact once in a flight.
class CommonBulletControl : public Component {
public:
    static void Describe(TypeBuilder<CommonBulletControl>& aType);

    // Makes the actor its shooter: it takes the actor's side and never touches its body.
    void BelongTo(BaseObject& aShooter);
    virtual void OnStartBullet();
    void CollisionProcess(const Contact& aContact);
    // What touching the object does. Answers the damage.
    virtual int CollidingProcess(Entity& aObject);
    virtual void StopAndDelete() = 0;
    // Has the target take this bullet on its guard.
    void StrikeGuard(BaseObject& aTarget) const;

    eHITING_TYPE GetHitingType() const { return m_eHitingType; }
    void SetHitingType(eHITING_TYPE aHitingType) { m_eHitingType = aHitingType; }
    void SetPactNumber(int aPactNumber) { m_nPactNumber = aPactNumber; }
    int GetAtkPower() const { return m_nAtkPower; }
    void SetAtkPower(int aAtkPower) { m_nAtkPower = aAtkPower; }
    float GetMoveSpeed() const { return m_fMoveSpeed; }
    void SetMoveSpeed(float aMoveSpeed) { m_fMoveSpeed = aMoveSpeed; }
    float GetKnockBackPower() const { return m_fKnockBackPower; }
    void SetKnockBackPower(float aWeight);
    // Signed: away from the shooter.
    float GetKnockBackPowerFromBullet() const;
    void SetEnableColliders(bool aEnable);

    eHITING_TYPE m_eHitingType = eHITING_TYPE::NORMAL;
    int m_nAtkPower = 1;
    float m_fKnockBackPower = 0.5F;
    // Units a second.
    float m_fMoveSpeed = 2;
    float m_fRange = 0;
    // How far a straight flight had come when it was last measured.
    float m_fStartToBulletDistance = 5;
    // It deals no damage itself; the splash of its hit effect does.
    bool m_bSplash = false;
    Vec2 m_vNormlizedDir{-1, 0};
    Ref<BaseObject> m_UsingObject;
    int m_nPactNumber = 0;
    // It has hit an actor in this flight.
    bool m_bFirstContact = false;
    // An enemy's missile: it is made for one flight, which it begins by itself.
    bool m_bStartsItself = false;

protected:
    void OnContactBegin(const Contact& aContact) override { CollisionProcess(aContact); }
    void ForgetHits();

private:
    void OnFirstFrame() override;

    HitList m_listHitObjects;
    Vec2 m_vContactPoint{0, 0};
};

} // namespace tumble
