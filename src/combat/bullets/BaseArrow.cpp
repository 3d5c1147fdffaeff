/*
 * Takes a pooled arrow through its whole life: InitArrow readies and hides it, OnStartBullet holds
 * it on the string, ShotArrow looses it, a contact may stop it, and DisableArrow gives it back.
 * m_bDoShot decides whether it points along its velocity or along the direction it was given. Once
 * it is marked as stopped, it no longer turns or strikes. Stopping also destroys its body, so the
 * next use has to add a new one.
 */
#include "combat/bullets/BaseArrow.h"

#include "core/GlobalStatic.h"
#include "core/resources/ObjectPooler.h"
#include "platform/base/Random.h"
#include "platform/graphics/SpriteView.h"
#include "platform/graphics/TrailView.h"
#include "platform/physics/Body.h"
#include "platform/physics/Contact.h"

namespace tumble {
namespace {

// The way the arrow's sprite points.
constexpr Vec2 kSpriteAxis{-1, 0};
constexpr float kGravityScale = 0.5F;
constexpr float kScatter = 10;
constexpr float kRange = 5;
constexpr float kStuckSeconds = 6;

} // namespace

void BaseArrow::InitArrow(Vec2 aVector, std::string_view aObjectPoolTag)
{
    // The pool may have taken it out of the air, or out of a wound.
    BeginFlight();
    SetEnableColliders(false);
    DisableTrail();
    m_bDoShot = false;

    m_ObjectPoolTag = aObjectPoolTag;
    SetComponents();
    SetSortingLayer(GlobalStatic::SORTING_LAYER_RIGHT_HAND_EQUIP);
    m_vOriginDirection = aVector;
    // DisableArrow leaves the scale at 0. It is restored before PointAlong, which reads the sign
    // of the scale.
    GetEntity().SetLocalScale(Vec3(1));
    PointAlong(aVector);
    GetEntity().SetActive(false);
}

void BaseArrow::SetComponents()
{
    Ref<Body> lBody = GetComponent<Body>();
    if (!lBody) {
        lBody = GetEntity().AddComponent<Body>();
        lBody->SetGravityScale(kGravityScale);
    }
    // Kinematic until ShotArrow, so that gravity does not pull it off the string.
    lBody->SetKind(BodyKind::KINEMATIC);
    lBody->SetVelocity({0, 0});
    lBody->SetAngularVelocity(0);
}

void BaseArrow::OnStartBullet()
{
    BaseShotAttackSkill::OnStartBullet();
    // It is still on the string.
    SetEnableColliders(false);
    m_bDoShot = false;
    DisableTrail();
    m_fRange = kRange;
    GetEntity().SetRotation(0);
    m_vNormlizedDir = kSpriteAxis;
}

void BaseArrow::ShotArrow()
{
    if (const Ref<Body> lBody = GetComponent<Body>()) {
        GetEntity().SetParent({});
        // The archer may have turned round with it, and mirrored it.
        GetEntity().SetLocalScale(Vec3(1));
        PointAlong(m_vOriginDirection);
        lBody->SetKind(BodyKind::DYNAMIC);
        // The direction itself serves as the force, so its length decides how hard the arrow
        // flies.
        lBody->AddForce(m_vOriginDirection + Random::Range(-kScatter, kScatter));
        m_bDoShot = true;
        SetSortingLayer(GlobalStatic::SORTING_LAYER_LEFT_HAND_EQUIP);
    }
    SetEnableColliders(true);
    SetTrailShown(true);
}

void BaseArrow::OnPhysicsStep()
{
    if (const Ref<Body> lBody = GetComponent<Body>(); lBody && !HasStopped()) {
        // In flight the tip follows the velocity and sinks as the arrow falls.
        PointAlong(m_bDoShot ? lBody->GetVelocity() : m_vOriginDirection);
    }
}

void BaseArrow::OnContactBegin(const Contact& aContact)
{
    if (HasStopped()) {
        return;
    }
    CollisionProcess(aContact);
    // One that passes through a dashing actor flies on.
    if (HasStopped()) {
        // As a child of what it struck, the arrow moves along with it.
        GetEntity().SetParent(aContact.other.GetEntity());
    }
}

void BaseArrow::StopAndDelete()
{
    MarkStopped();
    if (const Ref<Body> lBody = GetComponent<Body>()) {
        // Disabled first, so that it takes no part in the physics, whenever the destruction takes
        // effect.
        lBody->SetEnabled(false);
        lBody->DestroyComponent();
    }
    CallInThisFlight([this] { DisableTrail(); }, GetTrailTime());
    // The arrow stays visible for 6 seconds, and then goes back to the pool.
    CallInThisFlight([this] { DisableArrow(); }, kStuckSeconds);
}

void BaseArrow::DisableTrail()
{
    SetTrailShown(false);
}

void BaseArrow::DisableArrow()
{
    ForgetHits();
    Entity& lArrow = GetEntity();
    lArrow.SetActive(false);
    lArrow.SetParent({});
    lArrow.SetLocalScale(Vec3(0));
    lArrow.SetLocalRotation(0);
    // Comes last, since from here on the pool may hand the arrow out again.
    ObjectPooler::Instance().BackToThePool(m_ObjectPoolTag, lArrow);
}

void BaseArrow::PointAlong(Vec2 aDirection) const
{
    // A zero vector has no angle, so the arrow keeps the rotation it has.
    if (aDirection != Vec2(0)) {
        // A negative scale turns the sprite's axis round. To point straight up, an arrow is turned
        // by -90 degrees, and a mirrored one by 90.
        const float lMirror = GetEntity().GetWorldScale().x < 0 ? -1 : 1;
        GetEntity().SetRotation(WrapDegrees(AngleOf(aDirection) - AngleOf(kSpriteAxis * lMirror)));
    }
}

void BaseArrow::SetSortingLayer(std::string_view aLayer) const
{
    if (const Ref<SpriteView> lView = GetComponent<SpriteView>()) {
        lView->SetSortingLayer(aLayer);
    }
}

void BaseArrow::SetTrailShown(bool aShown) const
{
    if (const Ref<TrailView> lTrail = GetComponent<TrailView>()) {
        lTrail->SetEnabled(aShown);
    }
}

} // namespace tumble
