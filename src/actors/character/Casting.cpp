// Casting the selected skill, as its clip leads through it.
#include "actors/ActorEffects.h"
#include "actors/character/CharacterObject.h"
#include "combat/equipment/HandEquipControl.h"
#include "core/audio/FxManager.h"
#include "data/items/ItemBase.h"
#include "data/skills/SkillBase.h"
#include "platform/graphics/SpriteView.h"

namespace tumble {
namespace {

// What a kind of skill shows at the hands: the pool tag of the gathering particles and the look of
// the weapon's trail.
struct School {
    // Empty for the weapon arts, which gather nothing in the hand.
    std::string_view particleTag;
    eENCHANT_TYPE trail;
};

School SchoolOf(const SkillBase& aSkill)
{
    switch (aSkill.m_eSkillType) {
    case eSKILL_TYPE::SPELLS:
        return {"SpellsCastingEffect", eENCHANT_TYPE::FLAME};
    case eSKILL_TYPE::MIRACLE:
        return {"MiracleCastingEffect", eENCHANT_TYPE::HEAVEN};
    case eSKILL_TYPE::CURSE:
        return {"CurseCastingEffect", eENCHANT_TYPE::DARK};
    default:
        return {"", eENCHANT_TYPE::NONE};
    }
}

void Hold(Ref<Entity> aParticle, Ref<HandEquipControl> aHand, Vec3 aPosition, Vec3 aScale)
{
    // Does nothing when either is missing, so callers pass both unchecked. The parent is set
    // first, because position and scale are meant relative to the hand.
    if (aParticle && aHand) {
        aParticle->SetParent(aHand->GetEntity());
        aParticle->SetLocalPosition(aPosition);
        aParticle->SetLocalScale(aScale);
    }
}

} // namespace

Ref<HandEquipControl> CharacterObject::CastingHand(eSTATE_CASTING_TYPE aCastingType) const
{
    return aCastingType == eSTATE_CASTING_TYPE::RIGHT ? m_RightHandWeaponContoller : m_LeftHandWeaponContoller;
}

// A true answer also promises that a skill is selected; CastingReady and CastingStart dereference
// it on the strength of that.
bool CharacterObject::CheckCastingType(bool aLeft)
{
    const std::shared_ptr<SkillBase> lSkill = GetSelectedSkill(m_nSelectedSkillIndex);
    if (!lSkill) {
        SpwanInCorrectSkill();
        return false;
    }
    const eSKILL_TYPE lSchool = lSkill->m_eSkillType;
    // In the two-handed stance the left hand is only helping, so the right weapon answers for
    // either side.
    const Ref<HandEquipControl> lHand =
        aLeft && !m_bChangeStance ? m_LeftHandWeaponContoller : m_RightHandWeaponContoller;
    const eWEAPON_TYPE lWeapon = lHand ? lHand->m_Equip.m_eWeaponType : eWEAPON_TYPE::NO_WEAPON;
    // The left press in that stance accepts a caster with whatever skill is selected, or a weapon
    // art with whatever weapon is held.
    if (aLeft && m_bChangeStance) {
        return IsCasterType(lWeapon) || lSchool == eSKILL_TYPE::ETC;
    }
    if (lWeapon == eWEAPON_TYPE::SPELLS_CASTER) {
        return lSchool == eSKILL_TYPE::SPELLS;
    }
    // Only casters are tied to a school. A miracle caster refuses SPELLS and ETC, while a sword
    // passes with each kind of skill.
    return lWeapon != eWEAPON_TYPE::MIRACLE_CURSE_CASTER || lSchool == eSKILL_TYPE::MIRACLE ||
           lSchool == eSKILL_TYPE::CURSE;
}

void CharacterObject::HandParticleOn()
{
    const std::shared_ptr<SkillBase> lSkill = GetSelectedSkill(m_nSelectedSkillIndex);
    if (!lSkill) {
        return;
    }
    // A weapon art has no tag and spawns nothing, but the trails below are still lit for it.
    if (const std::string_view lTag = SchoolOf(*lSkill).particleTag; !lTag.empty()) {
        PlaySoundAt(eFX_SOUND_CLIP::SPELLS_CAST, GetEntity());
        m_CastingParticle_Left = SpwanEffect(lTag, GetEntity().GetPosition());
        m_CastingParticle_Right = SpwanEffect(lTag, GetEntity().GetPosition());
    }
    // The two offsets mirror each other in x, so the particles sit evenly about the body.
    Hold(m_CastingParticle_Left, m_LeftHandWeaponContoller, {-0.03F, -0.04F, 0}, {1, 1, 1});
    Hold(m_CastingParticle_Right, m_RightHandWeaponContoller, {0.03F, -0.04F, 0}, {1, 1, 1});
    for (const Ref<HandEquipControl>& lHand : {m_LeftHandWeaponContoller, m_RightHandWeaponContoller}) {
        if (lHand) {
            lHand->SetTrailActive(true, eENCHANT_TYPE::HEAVEN, true);
        }
    }
}

void CharacterObject::HandParticleOff()
{
    SetTrailDisable(m_LeftHandWeaponContoller);
    SetTrailDisable(m_RightHandWeaponContoller);
    ReturnCastingParticles();
}

// CastingReady puts out one particle and HandParticleOn a pair. All three are handed back here, so
// the end of a cast need not know which way it began.
void CharacterObject::ReturnCastingParticles()
{
    ReturnToPool(m_CastingParticle);
    ReturnToPool(m_CastingParticle_Left);
    ReturnToPool(m_CastingParticle_Right);
}

void CharacterObject::CastingReady(eSTATE_CASTING_TYPE aCastingType)
{
    // Stored before the check, because CastingStart and DoSelectedSkill judge the weapon by this
    // hand later, even after a refusal here.
    m_LastCastingType = aCastingType;
    if (!CheckCastingType(aCastingType == eSTATE_CASTING_TYPE::LEFT)) {
        return;
    }
    if (const std::string_view lTag = SchoolOf(*GetSelectedSkill(m_nSelectedSkillIndex)).particleTag; !lTag.empty()) {
        FxManager::Instance().FxPlay(eFX_SOUND_CLIP::SPELLS_CAST);
        m_CastingParticle = SpwanEffect(lTag, GetEntity().GetPosition());
    }
    const Ref<HandEquipControl> lHand = CastingHand(aCastingType);
    // The particle is moved out along the held item: a shown width of 0.5 puts it at 0.33. Without
    // a hand the width is 0, and Hold then does nothing.
    const float lLength = lHand ? lHand->GetShownWidth() : 0;
    Hold(m_CastingParticle, lHand, {lLength - 0.17F, 0, 0}, GetEntity().GetLocalScale());
}

void CharacterObject::CastingStart(eSTATE_CASTING_TYPE aCastingType)
{
    // The weapon is judged by the hand stored in CastingReady, while the trail below goes to the
    // hand passed in.
    if (!CheckCastingType(m_LastCastingType == eSTATE_CASTING_TYPE::LEFT)) {
        return;
    }
    const std::shared_ptr<SkillBase> lSkill = GetSelectedSkill(m_nSelectedSkillIndex);
    // At a speed of 0 the clip would never reach its release.
    SetAnimatorSpeed(lSkill->m_fCastTime > 0 ? lSkill->m_fCastTime : 1);
    ShowHandTrail(CastingHand(aCastingType), SchoolOf(*lSkill).trail, lSkill->m_eSkillType == eSKILL_TYPE::ETC);
}

void CharacterObject::CastingStartWithOutSpeed(eSTATE_CASTING_TYPE aCastingType)
{
    CastingStart(aCastingType);
    // Comes after CastingStart in order to replace the speed taken from the cast time. It applies
    // even when the cast was refused.
    SetAnimatorSpeed(1);
}

void CharacterObject::CastingEnd(eSTATE_CASTING_TYPE aCastingType)
{
    // Frees the hands for new attacks, which DoPlayHandAnimation holds back while this is set.
    m_bBreakHandAction = false;
    aCastingType == eSTATE_CASTING_TYPE::RIGHT ? DisableRightTrailRenderInvoke() : DisableLeftTrailRenderInvoke();
}

bool CharacterObject::DoSelectedSkill()
{
    SetAnimatorSpeed(m_fAnimationSpeed);
    m_bNowSkillUsing = true;
    // Particles and trails are put away before the weapon is checked, so a refused cast leaves
    // nothing glowing in the hands.
    ReturnCastingParticles();
    if (const Ref<HandEquipControl> lHand = CastingHand(m_LastCastingType)) {
        // The skill starts 0.03 above the casting hand, with depth flattened to 0. Without a hand
        // the point of the previous cast remains.
        m_vParticleEndPos = Vec3(Vec2(lHand->GetEntity().GetPosition()) + Vec2(0, 0.03F), 0);
    }
    DisableLeftTrailRenderInvoke();
    DisableRightTrailRenderInvoke();
    // The hand may hold something else by now, so the check is repeated at the release and not
    // only when the clip begins.
    if (CheckCastingType(m_LastCastingType == eSTATE_CASTING_TYPE::LEFT)) {
        return BaseObject::DoSelectedSkill();
    }
    SpwanInCorrectEquipment();
    return false;
}

} // namespace tumble
