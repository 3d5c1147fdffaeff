/*
 * Makes a monster that shoots on a timer. AiUpdate enters LEFT_HAND when the time has come, and
 * SetState fires the missile if the player is near enough.
 */
#include "actors/enemies/EyeMon.h"

#include "combat/bullets/CommonBulletControl.h"

namespace tumble {
namespace {

constexpr float kFiringDistance = 4.5F;
constexpr float kMissileRange = 5;

} // namespace

void EyeMon::SetEnemyInfo()
{
    EnemyBase::SetEnemyInfo();
    SetFullHP(100);
    SetAtk(1);
    SetExp(25);
    m_nPactNumber = 1;
    m_bNoHitBack = false;
}

void EyeMon::AiUpdate()
{
    EnemyBase::AiUpdate();
    if (GetState() == eOBJECT_STATE::NORMAL && Time::Now() > m_fBulletTimeNext) {
        // The time is spent even if the player proves too far away: at 10 seconds the next try is
        // set for 12, and it also needs the state to be NORMAL again.
        m_fBulletTimeNext = Time::Now() + m_fBulletTimeLeft;
        SetState(eOBJECT_STATE::LEFT_HAND);
    }
}

void EyeMon::SetState(eOBJECT_STATE aEnemyStat)
{
    EnemyBase::SetState(aEnemyStat);
    // The base class ignores the change once dead, hence the test. A range of 5 outreaches the
    // firing distance of 4.5 by half a unit.
    if (aEnemyStat == eOBJECT_STATE::LEFT_HAND && !IsDead() && m_fTargetDistance < kFiringDistance) {
        FireMissile("Game/Objects/SkillObjects/BaseMissile", GetEntity().GetPosition())->m_fRange = kMissileRange;
    }
}

} // namespace tumble
