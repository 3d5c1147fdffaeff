#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class BaseObject;

// A solid zone on a creature's body, such as a jaw or a foot. While its owner's attack has it switched on, it strikes
// each actor of another pact that it comes to touch, once in that attack.
class DamegePoint : public Component {
public:
    static void Describe(TypeBuilder<DamegePoint>& aType);

    int GetDamege() const { return m_nDamege; }
    void SetDamege(int aDamege) { m_nDamege = aDamege; }
    bool IsContactDamage() const { return m_bContactDamage; }
    // Either way it begins a new attack, which has struck nobody yet.
    void SetIsContactDamage(bool aContactDamage);
    void CollisionContact(Ref<BaseObject> aActor, Vec3 aContactPoint);
    float GetKnockBackPower() const;

    Ref<BaseObject> m_UsingObject;

private:
    void OnFirstFrame() override;
    void OnContactBegin(const Contact& aContact) override;

    bool m_bContactDamage = false;
    int m_nDamege = 1;
};

} // namespace tumble
