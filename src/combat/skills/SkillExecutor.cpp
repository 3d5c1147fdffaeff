/*
 * Runs a skill by name: Run looks the function up among those that Describe registers, and the
 * function acts on the user and skill held in the fields. The launching functions differ mainly in
 * the start position; they meet in Launch, which plays the sound and has
 * CreatFromWeaponSkillObject take a pooled bullet, arm it and start it. Cure and the parry launch
 * no bullet. The user must be set before a skill runs, because it is dereferenced without a check,
 * while a null skill makes the launches and the cure do nothing.
 */
#include "combat/skills/SkillExecutor.h"

#include "actors/character/CharacterObject.h"
#include "combat/bullets/ParticleBulletControl.h"
#include "core/CommonGameEngine.h"
#include "core/LogManager.h"
#include "core/Saturating.h"
#include "core/audio/FxManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "core/resources/ObjectPooler.h"
#include "data/skills/SkillBase.h"
#include "platform/base/Strings.h"
#include "platform/graphics/ParticleEmitter.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Body.h"

namespace tumble {
namespace {

// A fixed amount: the cure uses neither the skill's value nor the user's attributes.
constexpr int kCureAmount = 25;
constexpr float kWaveLead = 0.5F;
// For a thrower that faces left.
constexpr Vec2 kThrowForce{-400, 300};

} // namespace

// Run finds a function only by the exact text given here, so renaming a string breaks the skill
// rows that use it, and a new skill function needs an entry.
void SkillExecutor::Describe(TypeBuilder<SkillExecutor>& aType)
{
    aType.Method("SpwanFireObject", &SkillExecutor::SpwanFireObject)
        .Method("CreateFromSkillObject", &SkillExecutor::CreateFromSkillObject)
        .Method("Curse", &SkillExecutor::Curse)
        .Method("Laser", &SkillExecutor::Laser)
        .Method("ParabolicShot", &SkillExecutor::ParabolicShot)
        .Method("PowerWave", &SkillExecutor::PowerWave)
        .Method("Cure", &SkillExecutor::Cure)
        .Method("Counter", &SkillExecutor::Counter);
}

bool SkillExecutor::Run(std::string_view aFunctionName)
{
    return TypeOf<SkillExecutor>().Call(this, aFunctionName);
}

// The skill's value times one attribute, or times the mean of strength and dexterity for ETC. The
// mean is an integer: strength 10 and dexterity 15 give 12, so a value of 3 yields 36. No skill,
// or a type not listed, yields 0.
int SkillExecutor::ResultValue() const
{
    if (!m_CurrentSkill) {
        return 0;
    }
    const BaseObject& lUser = *m_UserBaseObject;
    switch (m_CurrentSkill->m_eSkillType) {
    case eSKILL_TYPE::SPELLS:
        return SaturatingMultiply(m_CurrentSkill->m_nValue, lUser.GetIntelligence());
    case eSKILL_TYPE::MIRACLE:
    case eSKILL_TYPE::CURSE:
        return SaturatingMultiply(m_CurrentSkill->m_nValue, lUser.GetBelief());
    case eSKILL_TYPE::ETC:
        return SaturatingMultiply(m_CurrentSkill->m_nValue,
                                  SaturatingAdd(lUser.GetStrength(), lUser.GetDexterity()) / 2);
    }
    return 0;
}

Ref<Entity> SkillExecutor::GetSkillEffect(int aIndex, Vec3 aPos)
{
    // The index is padded to four digits, so skill 7 asks for the pool "skl0007".
    return ObjectPooler::Instance().SpwanFromPool(Format("skl{0:0000}", aIndex), aPos);
}

Ref<Entity> SkillExecutor::CreatFromWeaponSkillObject(eHITING_TYPE aHitingType, Vec3 aStartPos)
{
    if (!m_CurrentSkill) {
        return {};
    }
    const Ref<Entity> lObject = GetSkillEffect(m_CurrentSkill->m_nIndex, aStartPos);
    if (!lObject) {
        LogManager::PushString("lCommonBullet is null.", eLogType::Error);
        return {};
    }
    const Ref<CommonBulletControl> lBullet = lObject->GetComponent<CommonBulletControl>();
    if (!lBullet) {
        LogManager::PushString("BaseShotAttackSkill is null.", eLogType::Exception);
        // The object is still returned, though unarmed and not started, so a caller that needs the
        // bullet must look for the component itself.
        return lObject;
    }
    lBullet->BelongTo(*m_UserBaseObject);
    lBullet->SetAtkPower(ResultValue());
    lBullet->SetHitingType(aHitingType);
    lBullet->SetMoveSpeed(m_CurrentSkill->m_fSpeed);
    lBullet->m_fRange = m_CurrentSkill->m_fRange;
    lBullet->SetKnockBackPower(m_CurrentSkill->m_fKnockBack);
    lBullet->m_bSplash = m_CurrentSkill->m_bSpalsh;
    // Comes last, so that the bullet starts with its owner, power, speed and range already set.
    lBullet->OnStartBullet();
    return lObject;
}

// Needs a current skill; both callers check for one first.
void SkillExecutor::PlaySound() const
{
    FxManager::Instance().FxPlay(m_CurrentSkill->m_eSoundClip, m_UserBaseObject->GetEntity());
}

Ref<Entity> SkillExecutor::Launch(Vec3 aStartPos)
{
    if (!m_CurrentSkill) {
        return {};
    }
    // The sound comes before the pool is asked, so it is heard even when no bullet appears.
    PlaySound();
    return CreatFromWeaponSkillObject(m_CurrentSkill->m_eHitingType, aStartPos);
}

void SkillExecutor::SpwanFireObject()
{
    Launch(m_UserBaseObject->GetEntity().GetPosition());
}

Ref<Entity> SkillExecutor::CreateFromSkillObject()
{
    const Ref<CharacterObject> lCaster = m_UserBaseObject.As<CharacterObject>();
    // A zero vector stands for "no casting point"; a user that is not a character has none either.
    // Both launch from the user's position.
    const bool lHasCastingPoint = lCaster && lCaster->m_vParticleEndPos != Vec3(0);
    return Launch(lHasCastingPoint ? lCaster->m_vParticleEndPos : m_UserBaseObject->GetEntity().GetPosition());
}

void SkillExecutor::PowerWave()
{
    // Starts half a unit ahead. Direction 1 means left here, hence the subtraction: a user at x =
    // 2 launches from 1.5, or from 2.5 with direction -1.
    Launch(m_UserBaseObject->GetEntity().GetPosition() - Vec3(float(m_UserBaseObject->GetDir()) * kWaveLead, 0, 0));
}

void SkillExecutor::ParabolicShot()
{
    const Ref<Entity> lObject = CreateFromSkillObject();
    if (!lObject) {
        return;
    }
    if (const Ref<Body> lBody = lObject->GetComponent<Body>()) {
        // The direction mirrors only the horizontal part: 1 gives (-400, 300) and -1 gives (400,
        // 300).
        lBody->AddForce(kThrowForce * Vec2(m_UserBaseObject->GetDir(), 1));
    }
    const Ref<ParticleBulletControl> lBullet = lObject->GetComponent<ParticleBulletControl>();
    // The explosion is spawned only when there is a bullet to carry it, so none is left without an
    // owner.
    if (const Ref<Entity> lExplosion =
            lBullet ? GraphicsUtility::Instance().SpwanParticle({}, "DarkExplosion") : nullptr) {
        lBullet->SetHitEffect(*lExplosion->GetComponent<ParticleEmitter>(), eFX_SOUND_CLIP::ENCHANT_BLACK_FLAME);
    }
}

void SkillExecutor::CureSelf()
{
    const Ref<Entity> lEffect =
        m_CurrentSkill ? GetSkillEffect(m_CurrentSkill->m_nIndex, m_UserBaseObject->GetEntity().GetPosition())
                       : nullptr;
    // Without an effect from the pool there is neither sound nor healing.
    if (!lEffect) {
        return;
    }
    PlaySound();
    // Captures the effect by value, because the delayed call may run after this executor is gone.
    // The inner test covers an effect destroyed during the wait.
    const auto lHide = [lEffect] {
        if (lEffect) {
            lEffect->SetActive(false);
        }
    };
    if (const Ref<ParticleEmitter> lEmitter = lEffect->GetComponent<ParticleEmitter>()) {
        // One second beyond the emitter's duration, so an effect of 2 seconds is hidden after 3.
        CommonGameEngine::Instance().CallAfterSec(lHide, lEmitter->duration + 1);
    } else {
        lHide();
    }
    m_UserBaseObject->SetAddHP(kCureAmount);
}

// Only raises the flag, and only for characters; nothing in this class lowers it again.
void SkillExecutor::Parring()
{
    if (m_UserBaseObject.As<CharacterObject>()) {
        m_UserBaseObject->m_bParring = true;
    }
}

} // namespace tumble
