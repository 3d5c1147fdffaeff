// What templates may set on a character, and what its clips may call.
#include "actors/character/CharacterObject.h"
#include "core/audio/FxSoundClip.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

void CharacterObject::Describe(TypeBuilder<CharacterObject>& aType)
{
    // The strings repeat the members' spelling exactly, odd forms such as m_BowWeaponContoller
    // included, so correcting the spelling on one side alone makes the two differ. That field is
    // the object on which DoChangeBow looks for its BowWeaponControl; left empty, the bow cannot
    // change and an error is logged. State that belongs to a running fight, such as m_bStuned or
    // m_CriticalAttackedObject, is not listed as a field. The methods below are named by plain
    // member pointers, so giving one of them an overload makes its entry ambiguous until the
    // pointer is cast to the wanted signature.
    aType.Base<BaseObject>()
        .Field("mMoral", &CharacterObject::mMoral)
        .Field("mFame", &CharacterObject::mFame)
        .Field("mPactPass", &CharacterObject::mPactPass)
        .Field("mBasePowerX", &CharacterObject::mBasePowerX)
        .Field("mBasePowerY", &CharacterObject::mBasePowerY)
        .Field("m_eGender", &CharacterObject::m_eGender)
        .Field("m_nHairStyleNumber", &CharacterObject::m_nHairStyleNumber)
        .Field("m_nBreadStyleNumber", &CharacterObject::m_nBreadStyleNumber)
        .Field("m_nHairColorNumber", &CharacterObject::m_nHairColorNumber)
        .Field("m_nSkinColorNumber", &CharacterObject::m_nSkinColorNumber)
        .Field("m_bCharacterCreateScene", &CharacterObject::m_bCharacterCreateScene)
        .Field("m_BowWeaponContoller", &CharacterObject::m_BowWeaponContoller)
        .Field("m_fJumpPower", &CharacterObject::m_fJumpPower)
        .Field("m_fTopRayLength", &CharacterObject::m_fTopRayLength)
        .Field("m_fMidRayLength", &CharacterObject::m_fMidRayLength)
        .Field("m_fBottomRayLength", &CharacterObject::m_fBottomRayLength);

    // States
    aType.Method("DoNormal", &CharacterObject::DoNormal)
        .Method("BeSetStateNormal", &CharacterObject::BeSetStateNormal)
        .Method("ReadyToAttack", &CharacterObject::ReadyToAttack)
        .Method("SetMove", &CharacterObject::SetMove)
        .Method("SetMoveStop", &CharacterObject::SetMoveStop)
        .Method("StartStaminaRegain", &CharacterObject::StartStaminaRegain)
        .Method("StopStaminaRegain", &CharacterObject::StopStaminaRegain)
        .Method("DisableBreakHandAction", &CharacterObject::DisableBreakHandAction)
        .Method("StunOn", &CharacterObject::StunOn)
        .Method("StunOff", &CharacterObject::StunOff)
        .Method("AnotherAnimationOn", &CharacterObject::AnotherAnimationOn)
        .Method("AnotherAnimationOff", &CharacterObject::AnotherAnimationOff)
        .Method("AnotherAnimationRandom", &CharacterObject::AnotherAnimationRandom)
        .Method("PlayFxSoundClip", &CharacterObject::PlayFxSoundClip)
        .Method("DoBallShot", &CharacterObject::DoBallShot)
        .Method("DoBallShotParticle", &CharacterObject::DoBallShotParticle)
        .Method("EnablePartsCollider", &CharacterObject::EnablePartsCollider)
        .Method("DisablePartsCollider", &CharacterObject::DisablePartsCollider);

    // Motion
    aType.Method("DoStopHorizontal", &CharacterObject::DoStopHorizontal)
        .Method("RollOnce", &CharacterObject::RollOnce)
        .Method("DanceJump", &CharacterObject::DanceJump)
        .Method("SpwanDashParticle", &CharacterObject::SpwanDashParticle)
        .Method("SpwanJumpParticle", &CharacterObject::SpwanJumpParticle)
        .Method("FallingToNormal", &CharacterObject::FallingToNormal);

    // Hands
    aType.Method("AttackPointRelease", &CharacterObject::AttackPointRelease)
        .Method("DisableLeftTrailRender", &CharacterObject::DisableLeftTrailRender)
        .Method("DisableRightTrailRender", &CharacterObject::DisableRightTrailRender)
        .Method("DisableLeftTrailRenderInvoke", &CharacterObject::DisableLeftTrailRenderInvoke)
        .Method("DisableRightTrailRenderInvoke", &CharacterObject::DisableRightTrailRenderInvoke)
        .Method("SetLeftHandSort", &CharacterObject::SetLeftHandSort)
        .Method("SetRightHandSortChange", &CharacterObject::SetRightHandSortChange)
        .Method("SetLeftHandSortChange", &CharacterObject::SetLeftHandSortChange)
        .Method("DoChangeNextSpriteLeftHand", &CharacterObject::DoChangeNextSpriteLeftHand)
        .Method("DoChangePreviousSpriteLeftHand", &CharacterObject::DoChangePreviousSpriteLeftHand)
        .Method("DoChangeFirstSpriteLeftHand", &CharacterObject::DoChangeFirstSpriteLeftHand)
        .Method("DoChangeNextSpriteRightHand", &CharacterObject::DoChangeNextSpriteRightHand)
        .Method("DoChangePreviousSpriteRightHand", &CharacterObject::DoChangePreviousSpriteRightHand)
        .Method("DoChangeFirstSpriteRightHand", &CharacterObject::DoChangeFirstSpriteRightHand)
        .Method("DoChangeBow", &CharacterObject::DoChangeBow);

    // The finisher
    aType.Method("CloseUp", &CharacterObject::CloseUp)
        .Method("CloseOut", &CharacterObject::CloseOut)
        .Method("CriticalAttackingOn", &CharacterObject::CriticalAttackingOn)
        .Method("CriticalAttackingOff", &CharacterObject::CriticalAttackingOff)
        .Method("CriticalAttackedObjectBloodOn", &CharacterObject::CriticalAttackedObjectBloodOn)
        .Method("CriticalAttackedObjectBloodOff", &CharacterObject::CriticalAttackedObjectBloodOff)
        .Method("DoAttackForward", &CharacterObject::DoAttackForward)
        .Method("CriticalAttackedObjectDown", &CharacterObject::CriticalAttackedObjectDown)
        .Method("CriticalStateOn", &CharacterObject::CriticalStateOn)
        .Method("CriticalStateOff", &CharacterObject::CriticalStateOff)
        .Method("IfDieThenStop", &CharacterObject::IfDieThenStop)
        .Method("CriticalStateEnd", &CharacterObject::CriticalStateEnd);

    // Casting and archery
    aType.Method("HandParticleOn", &CharacterObject::HandParticleOn)
        .Method("HandParticleOff", &CharacterObject::HandParticleOff)
        .Method("CastingReady", &CharacterObject::CastingReady)
        .Method("CastingStart", &CharacterObject::CastingStart)
        .Method("CastingStartWithOutSpeed", &CharacterObject::CastingStartWithOutSpeed)
        .Method("CastingEnd", &CharacterObject::CastingEnd)
        .Method("SetForwardShot", &CharacterObject::SetForwardShot)
        .Method("SetUpForwardShot", &CharacterObject::SetUpForwardShot)
        .Method("SetUpShot", &CharacterObject::SetUpShot)
        .Method("SetDownForwardShot", &CharacterObject::SetDownForwardShot)
        .Method("SpwanEquippedBullet", &CharacterObject::SpwanEquippedBullet)
        .Method("ShootArrow", &CharacterObject::ShootArrow);
}

} // namespace tumble
