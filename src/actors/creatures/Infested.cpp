/*
 * Lays one set of sick behaviour over different kinds of person by deriving from the template
 * argument. The set-up ends in TakeSickness, which sets contact damage and swaps the moving clips;
 * the overrides then change looks, movement, the choice of hand and the dying cry. Members of
 * Person are reached through this->, because the compiler does not look into a base that depends
 * on a template argument.
 */
#include "actors/creatures/Infested.h"

#include "combat/equipment/HandEquipControl.h"
#include "core/Saturating.h"
#include "core/audio/FxManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "platform/base/Random.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Body.h"
#include "world/camera/CameraUtility.h"

namespace tumble {
namespace {

// A missing hand counts as unarmed.
bool IsArmed(Ref<HandEquipControl> aHand)
{
    return aHand && aHand->GetEquip().m_eWeaponType != eWEAPON_TYPE::NO_WEAPON;
}

} // namespace

template <class Person>
void Infested<Person>::Describe(TypeBuilder<Infested>& aType)
{
    aType.template Base<Person>().Method("OneWalking", &Infested::OneWalking);
}

template <class Person>
void Infested<Person>::TakeSickness()
{
    this->m_nDefaultContactDamage = SaturatingAdd(this->GetStrength(), this->GetDexterity());
    this->SwapAnimation({"Normal", "Walk", "Run"}, "Infested");
}

template <class Person>
void Infested<Person>::SetState(eOBJECT_STATE aState)
{
    Person::SetState(aState);
    // Reads the state back, since Person::SetState may have refused the new one.
    if (this->GetState() == eOBJECT_STATE::RUN) {
        this->m_fAccSpeed = this->m_fOrgAccSpeed;
    }
}

template <class Person>
void Infested<Person>::SetBaseSprite()
{
    if (this->m_eGender == eGENDER::FEMALE) {
        this->m_ArrayCharacterSprites = GraphicsUtility::Instance().GetInfestedHumanFemaleSprites();
    } else if (this->m_eGender == eGENDER::MALE) {
        this->m_ArrayCharacterSprites = GraphicsUtility::Instance().GetInfestedHumanMaleSprites();
    }
    // For any other gender the sprites already held are applied again.
    this->ApplyBodySprites();
}

template <class Person>
void Infested<Person>::DoMove(float aDir)
{
    if (!this->m_Rigidbody2D) {
        return;
    }
    this->m_vResultMovingVec = this->m_vMovingVec;
    if (this->m_fEdgeAngle > 0) {
        // An edge angle of 180 means no slope, so nothing is turned, yet x still grows: (4, 0)
        // becomes (6, 0). At 150 the push is first turned by 30 degrees and then widened.
        this->m_vResultMovingVec = Rotated(this->m_vMovingVec, (180 - this->m_fEdgeAngle) * aDir) * Vec2(1.5F, 1);
    }
    this->m_Rigidbody2D->AddForce(this->m_vResultMovingVec);
}

template <class Person>
void Infested<Person>::SetRunAnimaionState(bool aRun, bool aWalkResult)
{
    const eOBJECT_STATE lState = this->GetState();
    // Patrolling counts as walking even if aWalkResult is false, and RUN rules walking out even if
    // it is true.
    const bool lWalks = (aWalkResult || lState == eOBJECT_STATE::PATROL) && lState != eOBJECT_STATE::RUN;
    this->SetAnimatorFlag("Run", aRun && !this->m_bClimbing);
    this->SetAnimatorFlag("Walk", lWalks && !this->m_bClimbing);
}

template <class Person>
void Infested<Person>::PlayDyingSound()
{
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::INFESTED_HUMAN_DIE, this->GetEntity());
}

template <class Person>
void Infested<Person>::TargetAttack()
{
    const bool lLeftArmed = IsArmed(this->GetLeftHandControl());
    const bool lRightArmed = IsArmed(this->GetRightHandControl());
    // If just one hand is armed, it strikes. With both or neither armed, an odd draw picks the
    // right.
    const bool lUsesRight = lLeftArmed != lRightArmed ? lRightArmed : Random::Range(0, 100) % 2 == 1;
    this->SetState(lUsesRight ? eOBJECT_STATE::AI_RIGHT_HAND : eOBJECT_STATE::AI_LEFT_HAND);
}

template <class Person>
void Infested<Person>::OneWalking()
{
    if (!CameraUtility::Instance().IsInCameraView(this->GetEntity().GetPosition(), 0)) {
        return;
    }
    for (const Ref<Entity>& lLimb : {this->m_LeftLegs, this->m_RightLegs, this->m_LeftForeArm, this->m_RightForeArm}) {
        if (lLimb) {
            GraphicsUtility::Instance().SpwanParticle(lLimb->GetPosition(), "BleedingLittle");
        }
    }
}

// The template bodies live in this source, so a new kind of person needs a line here and its
// extern twin in the header, or it will not link.
template class Infested<NpcPlayer>;
template class Infested<NpcPlayer_Reborn>;

} // namespace tumble
