// Being hit, and guarding.
#include "actors/ActorEffects.h"
#include "actors/ActorFormulas.h"
#include "actors/character/CharacterObject.h"
#include "combat/equipment/HandEquipControl.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/audio/FxSoundClip.h"
#include "core/graphics/GraphicsUtility.h"
#include "core/resources/DynamicBatchUtility.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"

namespace tumble {
namespace {

// After a guarded blow, further blows within this time are held at no cost.
constexpr float kGuardGraceSeconds = 0.5F;
constexpr Color kGuardedDamageColor{1, 0.3F, 0.3F, 1};

// Gives the raw attack of a hand, before any defence.
int RollHandAttack(HandEquipControl& aHand)
{
    // m_bSetDefaultDamage makes even an armed hand strike with its user's contact damage.
    if (aHand.m_Equip.m_eWeaponType != eWEAPON_TYPE::NO_WEAPON && !aHand.m_bSetDefaultDamage) {
        return aHand.ResultEquipmentsHandAtk(false);
    }
    return (aHand.m_UsingObject ? aHand.m_UsingObject->m_nDefaultContactDamage : 0) + Random::Range(0, 3);
}

} // namespace

// Defence comes off in two steps: that of the equipment here, and that of the body later in
// Damege. The particle is given the figure between the two steps.
void BaseObject::AttackDone(HandEquipControl& aHand, Vec3 aContactPoint)
{
    LogManager::PushString("# if AttackDone 2 #");
    if (IsImmortal()) {
        return;
    }
    const int lDamege = DamageAfterDefence(RollHandAttack(aHand), ResultEquipmentsDef());
    if (!m_bNoHitBack) {
        HitBack(aHand.GetKnockBackPowerFromEquip(GetEntity()));
    }
    GraphicsUtility::Instance().SpwanAttackedParticle(aHand, GetEntity(), lDamege, aContactPoint, -1, false);
    // The drain counts what the victim really lost, after both steps of defence, and is cut to a
    // whole number: a rate of 0.25 on 10 dealt is 2.5 and heals 2.
    const int lDealt = DoDamege(lDamege);
    if (aHand.m_fDrainRate > 0 && aHand.m_UsingObject) {
        aHand.m_UsingObject->Heal(TruncateToInt(aHand.m_fDrainRate * float(lDealt)));
    }
    SetLastAttackMeObject(aHand.m_UsingObject);

    // A great bow and the casters have no sound of their own, and their hits are silent.
    const std::string lClipName = Format("WEAPON_{0}", EnumName(aHand.m_Equip.m_eWeaponType));
    if (const std::optional<eFX_SOUND_CLIP> lClip = ParseEnum<eFX_SOUND_CLIP>(lClipName)) {
        PlayHitSound(*lClip, aContactPoint);
    }
}

void BaseObject::AttackDone(Ref<BaseObject> aAttacker, int aAttack, float aKnockBack, eFX_SOUND_CLIP aHitSound,
                            Vec3 aContactPoint, bool aSlash)
{
    LogManager::PushString("# if AttackDone 1 #");
    if (IsImmortal()) {
        return;
    }
    const int lDamege = DamageAfterDefence(aAttack, ResultEquipmentsDef());
    if (!m_bNoHitBack) {
        HitBack(aKnockBack);
    }
    GraphicsUtility::Instance().SpwanAttackedParticle(nullptr, GetEntity(), lDamege, aContactPoint, -1, aSlash);
    DoDamege(lDamege);
    // GuardDone calls this without an attacker when a guard breaks. The last known attacker then
    // stays as it was.
    if (aAttacker) {
        SetLastAttackMeObject(aAttacker);
    }
    PlayHitSound(aHitSound, aContactPoint);
}

void BaseObject::PlayHitSound(eFX_SOUND_CLIP aSound, Vec3 aContactPoint)
{
    const eFX_SOUND_CLIP lSound = SetMetalSound(aContactPoint, aSound);
    PlaySoundAt(lSound, GetEntity());
    LogManager::PushString(
        Format("{0} - hp : {1} - lWeaponSoundClip : {2}", GetEntity().GetName(), GetHP(), EnumName(lSound)));
}

// Besides choosing the sound, this shows the flash on metal equipment, so it should run once for
// each hit.
eFX_SOUND_CLIP BaseObject::SetMetalSound(Vec3 aContactPoint, eFX_SOUND_CLIP aSound)
{
    if (!IsEquipmentMetal()) {
        return aSound;
    }
    SpwanEffect("BladeFlash", aContactPoint);
    return eFX_SOUND_CLIP::METAL_HIT;
}

int BaseObject::DoDamege(int aDamege)
{
    // The damage comes first because it may kill. The state is read afterwards, so that DAMEGED
    // does not replace DIE.
    const int lTaken = DamegeByKind(aDamege);
    if (m_eObjectState != eOBJECT_STATE::DIE && !m_bNoDamegingAnimation) {
        SetState(eOBJECT_STATE::DAMEGED);
    }
    StartRoutine(DoFlashOnce(GlobalStatic::COLOR_ENCHANT_RED, 0.1F));
    return lTaken;
}

int BaseObject::DamegeByKind(int aDamege)
{
    return Damege(aDamege, colors::kWhite, false);
}

// Every kind of damage in this code ends here: plain hits, guarded blows and burns. It returns the
// points taken after the body's own defence.
int BaseObject::Damege(int aDamege, Color aColor, bool aHideGuage)
{
    const int lTaken = DamageAfterDefence(aDamege, GetDfn());
    DynamicBatchUtility& lBatch = DynamicBatchUtility::Instance();
    lBatch.SpwanMiniInfoText(ToText(lTaken), GetEntity().GetPosition(), aColor, false, nullptr, 1);
    // The health is changed before it is read, since both the choice between hurt and killed and
    // the bar depend on the new value.
    SetAddHP(-lTaken);
    if (GetHP() > 0) {
        Hited();
        if (!aHideGuage) {
            // Both values become floats before the division: 30 of 120 gives 0.25, where whole
            // numbers would give 0.
            lBatch.SpwanMiniGuage(GetEntity(), float(GetHP()) / float(GetMaxHP()));
        }
    } else if (m_eObjectState != eOBJECT_STATE::DIE) {
        // Further damage to a body already in DIE does not get here, so Killed is not called for
        // it again.
        BloodFlood(false);
        Killed();
    }
    return lTaken;
}

bool BaseObject::GuardCondition(const Entity& aAttacker) const
{
    // With a direction of 1 and this actor at x 5, an attacker at x 3 gives 2 and can be guarded
    // against, while one at x 7 gives -2 and cannot. The same x gives 0 and counts as guarded.
    const float lAhead = (GetEntity().GetPosition().x - aAttacker.GetPosition().x) * float(GetDir());
    return m_eObjectState == eOBJECT_STATE::GUARD && !m_bStuned && lAhead >= 0;
}

// Returns true if the guard held. On false the whole blow has already been dealt here, so the
// caller must not deal it again.
bool BaseObject::GuardDone(int aDamege, int aDefencePercent, Vec3 aContactPoint, float aKnockBack)
{
    if (m_bGuardDameged) {
        return true;
    }
    const float lCost = GuardStaminaCost(aDamege);
    if (isEnoughStaminaWithRawData(lCost)) {
        GuardFX(aContactPoint);
        GuardSuccess(aDamege, lCost, aKnockBack, aDefencePercent);
        return true;
    }
    // A guard that cannot be paid for uses up the stamina that is left, and aDefencePercent then
    // plays no part.
    SetStamina(0);
    SpwanNotEnoughStamina();
    AttackDone(nullptr, aDamege, aKnockBack, eFX_SOUND_CLIP::PLAYER_SWORD_NORMAL_ATTACK, aContactPoint, false);
    return false;
}

void BaseObject::GuardSuccess(int aGuardDamege, float aStaminaCost, float aKnockBack, int aDefencePercent)
{
    DoSetGuardDamege();
    SetAddStamina(-aStaminaCost);
    HitBack(aKnockBack);
    // The state is read after HitBack, so the reduced damage lands only on an actor still in
    // GUARD.
    if (m_eObjectState == eOBJECT_STATE::GUARD) {
        GuardDamege(aGuardDamege, aDefencePercent);
    }
}

void BaseObject::DoSetGuardDamege()
{
    m_bGuardDameged = true;
    // The method is named by text, so renaming it means changing this text too.
    CallLater("ReleaseGuardDamege", kGuardGraceSeconds);
}

void BaseObject::GuardDamege(int aAttack, int aDefencePercent)
{
    // The equipment's defence comes off before the guard's percentage is applied, and the body's
    // own defence follows in Damege.
    Damege(DamageThroughGuard(aAttack - ResultEquipmentsDef(), aDefencePercent), kGuardedDamageColor, false);
}

void BaseObject::GuardFX(Vec3 aContactPoint)
{
    PlaySoundAt(eFX_SOUND_CLIP::SWORD_HIT, GetEntity());
    SpwanEffect("BladeFlash", aContactPoint);
}

} // namespace tumble
