/*
 * Gives living actors their upkeep, targeting, skill launching and direct control of the body.
 * OnCreate builds the effects that hang from the actor; OnFirstFrame then gets the skill executor
 * and the physics body, without which skills and pushes do nothing. Each frame refreshes the
 * camera flag, ends a finished attack and updates the gauge, while the physics step keeps the
 * particles in line with the actor. The target kept by SetTarget reaches a skill through
 * DoSelectedSkill. A subclass that overrides one of these hooks must call the base version to keep
 * this upkeep.
 */
#include "actors/BaseObject.h"

#include "actors/ActorEffects.h"
#include "combat/skills/SkillExecutor.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "data/skills/SkillData.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/base/Strings.h"
#include "platform/graphics/ParticleEmitter.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Body.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Physics.h"
#include "world/camera/CameraUtility.h"

namespace tumble {
namespace {

constexpr float kForcePerStep = 100;

template <class Shape>
void EnableOwn(const Entity& aObject, bool aEnable)
{
    if (const Ref<Shape> lCollider = aObject.GetComponent<Shape>()) {
        lCollider->SetEnabled(aEnable);
    }
}

} // namespace

void BaseObject::Describe(TypeBuilder<BaseObject>& aType)
{
    aType.Field("m_ObjectData", &BaseObject::m_ObjectData)
        .Field("m_nPactNumber", &BaseObject::m_nPactNumber)
        .Field("mTitleNameKey", &BaseObject::mTitleNameKey)
        .Field("m_bIsBoss", &BaseObject::m_bIsBoss)
        .Field("m_UIMode", &BaseObject::m_UIMode)
        .Field("m_ListDropTable", &BaseObject::m_ListDropTable)
        .Field("m_bNoDamegingAnimation", &BaseObject::m_bNoDamegingAnimation)
        .Field("m_bNoHitBack", &BaseObject::m_bNoHitBack)
        .Field("m_nDefaultContactDamage", &BaseObject::m_nDefaultContactDamage)
        .Field("m_fScale", &BaseObject::m_fScale)
        .Field("m_fAnimationSpeed", &BaseObject::m_fAnimationSpeed)
        .Field("m_fJumpAccSpeed", &BaseObject::m_fJumpAccSpeed)
        .Field("m_fAccSpeed", &BaseObject::m_fAccSpeed)
        .Field("m_fOrgAccSpeed", &BaseObject::m_fOrgAccSpeed)
        .Field("m_fMaxMoveSpeed", &BaseObject::m_fMaxMoveSpeed)
        .Field("m_fOrgDashSpeed", &BaseObject::m_fOrgDashSpeed)
        .Field("m_fCastingParticleScale", &BaseObject::m_fCastingParticleScale)
        .Field("m_fDyingHeight", &BaseObject::m_fDyingHeight)
        .Field("m_fCamStopHeight", &BaseObject::m_fCamStopHeight);

    // OneStep has two overloads, so the cast is needed to say which of them the name stands for.
    aType.Method("SetStateForMechanim", &BaseObject::SetStateForMechanim)
        .Method("DoSelectedSkill", &BaseObject::DoSelectedSkill)
        .Method("ImmortalOn", &BaseObject::ImmortalOn)
        .Method("ImmortalOff", &BaseObject::ImmortalOff)
        .Method("AirStop", &BaseObject::AirStop)
        .Method("AirStopEnd", &BaseObject::AirStopEnd)
        .Method("OneStep", static_cast<void (BaseObject::*)(float)>(&BaseObject::OneStep))
        .Method("TurnBackObjectPool", &BaseObject::TurnBackObjectPool)
        .Method("ReleaseGuardDamege", &BaseObject::ReleaseGuardDamege);
}

void BaseObject::OnCreate()
{
    if (!m_UIMode) {
        m_Slash = MakeFromTemplate("Game/Objects/EtcAnimations/Slash", GetEntity());
    }
    // The slash may be absent, for a display model or when the template is not found, so code that
    // uses it must check.
    if (m_Slash) {
        m_Slash->SetLocalPosition(Vec3(0, 0, 0));
        m_Slash->SetActive(false);
    }
    m_BloodFloodParticle_Center = MakeFromTemplate("Game/Objects/Particles/BleedingLouder_Center", GetEntity());
    InitBloodFood(EmitterOf(m_BloodFloodParticle_Center), GetEntity(), {0, 0, 0}, false);
}

void BaseObject::OnFirstFrame()
{
    m_SkillExecutor = std::make_shared<SkillExecutor>();
    m_Rigidbody2D = GetComponent<Body>();
}

void BaseObject::OnFrame()
{
    mIsInCamera = CameraUtility::Instance().IsInCameraView(GetEntity().GetPosition(),
                                                           GlobalStatic::CONST_IN_CAMERA_VIEW_SIZE_MODIFY + 1);
    CheckAttackStateUpdate();
    TopCenterGuageUpdate();
}

void BaseObject::OnPhysicsStep()
{
    // Once it is back in its pool, the particle is no longer this body's.
    if (m_BodyParticle && !m_BodyParticle->IsActive()) {
        m_BodyParticle = nullptr;
    }
    if (m_BodyParticle) {
        m_BodyParticle->SetLocalPosition(GetEntity().GetLocalPosition());
    }
    // The sign of the actor's x scale is its facing, so copying the whole scale also mirrors the
    // casting effect when the actor turns.
    if (m_CastingParticle) {
        m_CastingParticle->SetLocalScale(GetEntity().GetLocalScale() * m_fCastingParticleScale);
    }
}

void BaseObject::OnDisable()
{
    ReleaseGuage();
}

// A hand state lasts only while the animator's attacking flag is up. An attack must therefore have
// raised the flag by the next of these checks, or it ends at once; without an animator it cannot
// last either.
void BaseObject::CheckAttackStateUpdate()
{
    if (m_eObjectState != eOBJECT_STATE::LEFT_HAND && m_eObjectState != eOBJECT_STATE::RIGHT_HAND) {
        return;
    }
    const Ref<AnimationPlayer> lAnimator = GetComponent<AnimationPlayer>();
    if (!lAnimator || !lAnimator->GetFlag(GlobalStatic::ANIMATION_STATE_ATTACKING)) {
        SetState(eOBJECT_STATE::NORMAL);
    }
}

bool BaseObject::IsObjectMySide(Ref<BaseObject> aOther) const
{
    // GetDir is +1 facing left, so an actor at 5 that faces left has another at 3 ahead, (5 - 3) *
    // 1 > 0, and one at 8 behind. At the same x the answer is false.
    return aOther && (GetEntity().GetPosition().x - aOther->GetEntity().GetPosition().x) * float(GetDir()) > 0;
}

void BaseObject::SetTarget(Ref<BaseObject> aTarget)
{
    // Death is tested before the pact, so a dead friend clears the target too, where a living one
    // would change nothing.
    if (!aTarget || aTarget->GetState() == eOBJECT_STATE::DIE) {
        m_TargetBaseObject = nullptr;
        m_fTargetDistance = 0;
    } else if (aTarget->m_nPactNumber != m_nPactNumber) {
        m_TargetBaseObject = aTarget;
    }
}

void BaseObject::AddSkillData(std::shared_ptr<SkillBase> aSkill)
{
    // Skills are compared by pointer: the same object is listed once, but two objects with equal
    // contents would both stay.
    if (aSkill && std::ranges::find(m_listLearnedSkillsData, aSkill) == m_listLearnedSkillsData.end()) {
        m_listLearnedSkillsData.push_back(std::move(aSkill));
    }
}

std::shared_ptr<SkillBase> BaseObject::GetSelectedSkill(int aSkillIndex)
{
    return SkillData::Instance().IndexToSkill(aSkillIndex);
}

bool BaseObject::DoSelectedSkill()
{
    // The lookup is virtual, so a subclass may take the index to mean something else. True says
    // that the skill was handed to the executor, not that it had any effect.
    const std::shared_ptr<SkillBase> lSkill = GetSelectedSkill(m_nSelectedSkillIndex);
    if (!lSkill || !m_SkillExecutor) {
        return false;
    }
    // Run receives nothing but the function's name, so the user, target and skill must be in place
    // before it. DoSkill called by itself leaves them as the last caller set them.
    m_SkillExecutor->m_UserBaseObject = this;
    m_SkillExecutor->m_TargetBaseObject = m_TargetBaseObject;
    m_SkillExecutor->m_CurrentSkill = lSkill;
    DoSkill(lSkill->m_FuncName);
    return true;
}

void BaseObject::DoSkill(std::string_view aFunctionName)
{
    if (m_SkillExecutor) {
        m_SkillExecutor->Run(aFunctionName);
    }
}

void BaseObject::AirStop()
{
    if (m_Rigidbody2D) {
        m_bAirStop = true;
        m_Rigidbody2D->SetGravityScale(0);
        // A tenth of the speed is kept, so (5, -10) becomes (0.5, -1). Each further call slows the
        // body tenfold again.
        m_Rigidbody2D->SetVelocity(m_Rigidbody2D->GetVelocity() / 10.0F);
    }
}

void BaseObject::AirStopEnd()
{
    if (m_Rigidbody2D) {
        m_bAirStop = false;
        // Gravity comes from m_fOrgGravityValue, not from what the body had before AirStop. The
        // velocity is replaced as well: any drift is lost and the body starts to sink.
        m_Rigidbody2D->SetGravityScale(m_fOrgGravityValue);
        m_Rigidbody2D->SetVelocity({0, -1});
    }
}

void BaseObject::OneStep(float aStep)
{
    if (m_Rigidbody2D) {
        // GetDir is positive facing left, hence the minus sign. A step of 2 facing left pushes
        // with (-200, 200), and facing right with (200, 200).
        m_Rigidbody2D->AddForce(Vec2(float(-GetDir()) * aStep, aStep) * kForcePerStep);
    }
}

void BaseObject::OneStep(float aX, float aY)
{
    LogManager::PushString(Format("# Transform ({0})- OneStep : {1} , {2}", GetEntity().GetName(), aX, aY));
    if (m_Rigidbody2D) {
        m_Rigidbody2D->AddForce(Vec2(float(-GetDir()) * aX, aY) * kForcePerStep);
    }
}

void BaseObject::ReverseMovingValue()
{
    // The right wish must be worked out first, while m_bDoLeft still holds its old value. If both
    // wishes are set, both end up cleared.
    m_bDoRight = m_bDoLeft && !m_bDoRight;
    m_bDoLeft = !m_bDoLeft;
}

void BaseObject::IgnoreCollision(Ref<Entity> aBullet)
{
    const Ref<Collider> lBullet = aBullet ? aBullet->GetComponent<Collider>() : nullptr;
    // An actor without a collider on its own object is skipped whole, even if its parts have some.
    if (!lBullet || !GetComponent<Collider>()) {
        return;
    }
    for (const Ref<Collider>& lOwn : GetEntity().GetComponentsBelow<Collider>()) {
        // The bullet may hang below the actor, and then its own collider turns up in this list; it
        // must not be paired with itself.
        if (lOwn != lBullet) {
            Physics::IgnorePair(*lBullet, *lOwn);
        }
    }
}

// Switches circle, box and polygon colliders got from the actor's own object. A shape that is not
// there is passed over, and other kinds of collider keep their state.
void BaseObject::SetEnableColliders(bool aEnable)
{
    EnableOwn<CircleCollider>(GetEntity(), aEnable);
    EnableOwn<BoxCollider>(GetEntity(), aEnable);
    EnableOwn<PolygonCollider>(GetEntity(), aEnable);
}

} // namespace tumble
