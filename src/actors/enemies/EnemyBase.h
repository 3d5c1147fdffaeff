#pragma once

#include "actors/BaseObject.h"

namespace tumble {

class CommonBulletControl;

// A monster that is not built like a person. It always targets the player, thinks on and off the screen, and drives
// its own animation controller by a few flags; its clips end each action by BeSetStateNormal or ChangeState.
class EnemyBase : public BaseObject {
public:
    static void Describe(TypeBuilder<EnemyBase>& aType);

    // Nothing leads out of DIE.
    void SetState(eOBJECT_STATE aEnemyStat) override;
    void BeSetStateNormal() { SetState(eOBJECT_STATE::NORMAL); }
    void ChangeState(eOBJECT_STATE aEnemyStat) { SetState(aEnemyStat); }

    using BaseObject::Damege;
    virtual int Damege(int aDamege, Color aColor) { return Damege(aDamege, aColor, false); }

    // The side on which the player is: -1, 0 or 1.
    int GetAiDir() const;
    float GetKnockBackPowerFromEnemy() const;
    void SetKnockBackPowerFromEnemy(float aKnockBackPower);
    bool IsBoss() const { return m_bBoss; }
    bool IsContactDamage() const { return m_bContactDamage; }
    void SetIsContactDamage(bool aContactDamage) { m_bContactDamage = aContactDamage; }

    Ref<AnimationPlayer> m_Animator;

protected:
    EnemyBase() = default;

    void OnFirstFrame() override;
    void OnFrame() override;
    void Hited() override;
    void Killed() override { SetState(eOBJECT_STATE::DIE); }
    void AfterDie() override;
    int DamegeByKind(int aDamege) override { return Damege(aDamege, colors::kWhite); }

    virtual void SetEnemyInfo();
    virtual void AiUpdate();
    void Die();

    bool IsDead() const { return GetState() == eOBJECT_STATE::DIE; }
    void SetFullHP(int aHp);
    void SetAnimatorFlag(std::string_view aFlag, bool aOn) const;
    // Makes a missile of that template, which starts by itself.
    Ref<CommonBulletControl> FireMissile(std::string_view aTemplatePath, Vec3 aPosition);

    bool m_bBoss = false;

private:
    void OnContactBegin(const Contact& aContact) override;
    // Its own circle, box or polygon, the first that it has.
    Ref<Collider> FindSolidShape() const;
    void EnterDeath();
    Routine Vanish();

    bool m_bContactDamage = false;
};

} // namespace tumble
