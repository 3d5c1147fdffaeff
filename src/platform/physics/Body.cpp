/*
 * Keeps a game object and its Box2D body in agreement, in both directions. The settings live in
 * the members and are pushed to the native body together, while velocities are read from the
 * native body as long as there is one and from kept members otherwise. FollowEntity carries a move
 * made by the game into the physics. PrepareStep has to run before the native step, since it
 * settles mass and shapes and notes the speed, and RecordStep after it. Show then places the
 * object between the last two recorded poses and remembers what it wrote, which is how
 * FollowEntity tells the game's changes from its own.
 */
#include "platform/physics/Body.h"

#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Simulation.h"

namespace tumble {
namespace {

constexpr float kLeastMass = 0.0001F;
// Below this a supported body's vertical speed is the solver's noise.
constexpr float kLevelSpeed = 0.01F;
// Per unit of mass. With less, the small pieces of a limp body whirl and never settle.
constexpr float kLeastInertia = 0.004F;

b2BodyType NativeType(BodyKind aKind)
{
    switch (aKind) {
    case BodyKind::DYNAMIC:
        return b2_dynamicBody;
    case BodyKind::KINEMATIC:
        return b2_kinematicBody;
    case BodyKind::STATIC:
        break;
    }
    return b2_staticBody;
}

// A value that is not finite becomes the least one as well: a mass of NaN turns into 0.0001 and an
// infinite drag into 0.
float AtLeast(float aLeast, float aValue)
{
    return std::isfinite(aValue) ? std::max(aLeast, aValue) : aLeast;
}

} // namespace

void Body::Describe(TypeBuilder<Body>& aType)
{
    aType.Property("kind", &Body::GetKind, &Body::SetKind)
        .Property("mass", &Body::GetMass, &Body::SetMass)
        .Property("gravityScale", &Body::GetGravityScale, &Body::SetGravityScale)
        .Property("linearDrag", &Body::GetLinearDrag, &Body::SetLinearDrag)
        .Property("angularDrag", &Body::GetAngularDrag, &Body::SetAngularDrag)
        .Property("fixedRotation", &Body::HasFixedRotation, &Body::SetFixedRotation)
        .Property("continuous", &Body::IsContinuous, &Body::SetContinuous);
}

// Applying wakes the body and marks its mass stale, so setting an equal value again must do
// nothing. Otherwise a game that sets the same drag at every frame would keep the body from
// falling asleep.
template <class T>
void Body::ChangeSetting(T& aSetting, T aValue)
{
    if (aSetting != aValue) {
        aSetting = aValue;
        ApplySettings();
    }
}

void Body::SetKind(BodyKind aKind)
{
    ChangeSetting(m_eKind, aKind);
}

void Body::SetMass(float aMass)
{
    ChangeSetting(m_fMass, AtLeast(kLeastMass, aMass));
}

void Body::SetGravityScale(float aScale)
{
    // There is no least value here, as a negative scale is allowed. A value that is not finite is
    // replaced by the present one, which ChangeSetting then ignores.
    ChangeSetting(m_fGravityScale, std::isfinite(aScale) ? aScale : m_fGravityScale);
}

void Body::SetLinearDrag(float aDrag)
{
    ChangeSetting(m_fLinearDrag, AtLeast(0, aDrag));
}

void Body::SetAngularDrag(float aDrag)
{
    ChangeSetting(m_fAngularDrag, AtLeast(0, aDrag));
}

void Body::SetFixedRotation(bool aFixed)
{
    ChangeSetting(m_bFixedRotation, aFixed);
}

void Body::SetContinuous(bool aContinuous)
{
    ChangeSetting(m_bContinuous, aContinuous);
}

Vec2 Body::GetVelocity() const
{
    if (!m_Native) {
        return m_vKeptVelocity;
    }
    const Vec2 lVelocity = FromNative(m_Native->GetLinearVelocity());
    // With a contact, (3, 0.004) reads as (3, 0). In free flight the same small speed is real,
    // near the top of a jump for instance, and is kept. The walk over the contacts comes last, so
    // that it is made just for speeds that need it.
    return lVelocity.y != 0 && std::abs(lVelocity.y) < kLevelSpeed && IsSupported() ? Vec2(lVelocity.x, 0) : lVelocity;
}

void Body::SetVelocity(Vec2 aVelocity)
{
    if (IsFinite(aVelocity)) {
        // Stored even without a native body, so that a velocity set while disabled takes effect in
        // OnEnable.
        m_vKeptVelocity = aVelocity;
        if (m_Native) {
            m_Native->SetLinearVelocity(ToNative(aVelocity));
        }
    }
}

float Body::GetAngularVelocity() const
{
    return m_Native ? m_Native->GetAngularVelocity() * kDegreesPerRadian : m_fKeptAngularVelocity;
}

void Body::SetAngularVelocity(float aDegrees)
{
    if (std::isfinite(aDegrees) && !m_bFixedRotation) {
        m_fKeptAngularVelocity = aDegrees;
        if (m_Native) {
            m_Native->SetAngularVelocity(aDegrees * kRadiansPerDegree);
        }
    }
}

void Body::AddForce(Vec2 aForce)
{
    // Applying a force wakes the body, so a zero force is left out to let it sleep. Without a
    // native body the force is dropped, not kept for later.
    if (m_Native && IsFinite(aForce) && aForce != Vec2(0)) {
        m_Native->ApplyForceToCenter(ToNative(aForce), true);
    }
}

void Body::AddTorque(float aTorque)
{
    if (m_Native && std::isfinite(aTorque) && aTorque != 0) {
        m_Native->ApplyTorque(aTorque, true);
    }
}

bool Body::IsAwake() const
{
    return m_Native && m_Native->IsAwake();
}

Body* Body::FindSimulated(const Entity* aEntity)
{
    // Starts at the object itself. A disabled body has no native one and is passed over, so its
    // colliders go to the next simulated body further up.
    for (; aEntity; aEntity = aEntity->GetParent().Get()) {
        if (Body* lBody = aEntity->FindComponent<Body>(); lBody && lBody->m_Native) {
            return lBody;
        }
    }
    return nullptr;
}

bool Body::IsSupported() const
{
    // Needs a native body. A sensor's manifold has no points, so triggers do not count as support.
    for (const b2ContactEdge* lEdge = m_Native->GetContactList(); lEdge; lEdge = lEdge->next) {
        if (lEdge->contact->IsEnabled() && lEdge->contact->GetManifold()->pointCount > 0) {
            return true;
        }
    }
    return false;
}

void Body::OnEnable()
{
    const Pose lPose = ReadEntityPose();
    // All four poses start out equal, so that the first Show neither slides in from an old place
    // nor takes the present one for a change. A pose that is not finite starts at the origin
    // instead.
    m_Previous = m_Current = m_Given = m_Shown = lPose.IsFinite() ? lPose : Pose{};
    m_ShownMatrix = GetEntity().GetWorldMatrix();
    m_vScale = GetEntity().GetWorldScale();

    b2BodyDef lDefinition;
    lDefinition.type = NativeType(m_eKind);
    lDefinition.position = ToNative(m_Current.position);
    lDefinition.angle = m_Current.radians;
    m_Native = Simulation::Get().GetNative().CreateBody(&lDefinition);
    ApplySettings();
    SetVelocity(m_vKeptVelocity);
    SetAngularVelocity(m_fKeptAngularVelocity);
    Simulation::Get().Add(*this);
}

void Body::OnDisable()
{
    // Both getters read the native body while it exists, so they must come before it is destroyed.
    m_vKeptVelocity = GetVelocity();
    m_fKeptAngularVelocity = GetAngularVelocity();
    Simulation::Get().Remove(*this);
    // The exchange clears m_Native before DestroyBody runs, so whatever is called from there finds
    // this body no longer simulated.
    Simulation::Get().GetNative().DestroyBody(std::exchange(m_Native, nullptr));
}

void Body::OnParentChanged()
{
    Simulation::Get().Remove(*this);
    Simulation::Get().Add(*this);
}

void Body::ApplySettings()
{
    if (!m_Native) {
        return;
    }
    m_Native->SetType(NativeType(m_eKind));
    m_Native->SetGravityScale(m_fGravityScale);
    m_Native->SetLinearDamping(m_fLinearDrag);
    m_Native->SetAngularDamping(m_fAngularDrag);
    m_Native->SetFixedRotation(m_bFixedRotation);
    m_Native->SetBullet(m_bContinuous);
    m_Native->SetAwake(true);
    // A change of type or of fixed rotation makes Box2D work out the mass from the fixtures'
    // densities, which are left at 0 here. The next PrepareStep puts the wanted mass back.
    m_bMassStale = true;
}

// The mass is spread evenly over the colliders that can push. Box2D forgets it whenever a fixture goes.
void Body::ApplyMass()
{
    b2MassData lSum{0, b2Vec2_zero, 0};
    for (b2Fixture* lFixture = m_Native->GetFixtureList(); lFixture && !m_bFixedRotation;
         lFixture = lFixture->GetNext()) {
        if (ColliderOf(*lFixture).CanPush()) {
            b2MassData lPart{};
            // With a density of 1 the mass of a part is its area, and its inertia is taken about
            // the body's origin, so the parts can simply be added.
            lFixture->GetShape()->ComputeMass(&lPart, 1);
            lSum = {lSum.mass + lPart.mass, lSum.center + lPart.mass * lPart.center, lSum.I + lPart.I};
        }
    }
    // Two unit squares centred at x = 1 and x = 3 sum to an area of 2 and a weighted centre of 4,
    // which gives a centre at x = 2. Without any area, the centre stays at the origin and the
    // inertia at its least.
    const float lPerArea = lSum.mass > 0 ? 1 / lSum.mass : 0;
    const b2Vec2 lCenter = lPerArea * lSum.center;
    // Box2D subtracts mass times the squared distance of the centre to get the inertia about the
    // centre. The least value includes that distance, so that kLeastInertia remains after the
    // subtraction.
    const float lInertia = std::max(lPerArea * lSum.I, kLeastInertia + lCenter.LengthSquared());
    const b2MassData lMass{m_fMass, lCenter, m_fMass * lInertia};
    m_Native->SetMassData(&lMass);
}

Body::Pose Body::ReadEntityPose() const
{
    return {GetEntity().GetWorldMatrix().origin, GetEntity().GetRotation() * kRadiansPerDegree};
}

// Each coordinate is taken over by itself. The object shows a pose up to a step old, and a game that sets only x
// must not throw y back to it.
void Body::FollowEntity()
{
    if (GetEntity().GetWorldMatrix() == m_ShownMatrix) {
        return;
    }
    m_ShownMatrix = GetEntity().GetWorldMatrix();
    // Box2D bodies have no scale, so it is built into the shapes. The raised version changes the
    // sum in Collider::SumVersions, which makes the colliders rebuild.
    if (const Vec2 lScale = GetEntity().GetWorldScale(); lScale != m_vScale) {
        m_vScale = lScale;
        ++m_nScaleVersion;
    }
    const Pose lPose = ReadEntityPose();
    if (lPose == m_Shown || !lPose.IsFinite()) {
        return;
    }
    // If the object shows x = 4.9 while the body is at 5, and the game sets just y to 2, x stays
    // at 5. Previous and current y both become 2, so Show jumps there and does not slide.
    const auto lTakeOver = [](float aNow, float aShown, float& aPrevious, float& aCurrent) {
        if (aNow != aShown) {
            aPrevious = aCurrent = aNow;
        }
    };
    lTakeOver(lPose.position.x, m_Shown.position.x, m_Previous.position.x, m_Current.position.x);
    lTakeOver(lPose.position.y, m_Shown.position.y, m_Previous.position.y, m_Current.position.y);
    lTakeOver(lPose.radians, m_Shown.radians, m_Previous.radians, m_Current.radians);
    m_Given = m_Shown = lPose;
    m_Native->SetTransform(ToNative(m_Current.position), m_Current.radians);
    m_Native->SetAwake(true);
}

void Body::PrepareStep()
{
    if (std::exchange(m_bMassStale, false)) {
        ApplyMass();
    }
    if (std::exchange(m_bReshaped, false)) {
        // Setting the transform is how Box2D learns of shapes that changed in place.
        m_Native->SetTransform(m_Native->GetPosition(), m_Native->GetAngle());
        m_Native->SetAwake(true);
    }
    m_fSpeedBeforeStep = m_Native->IsAwake() ? m_Native->GetLinearVelocity().Length() : 0;
    m_vVelocityBeforeStep = m_Native->IsAwake() ? FromNative(m_Native->GetLinearVelocity()) : Vec2();
}

void Body::RecordStep()
{
    m_Previous = m_Current;
    m_Current = {FromNative(m_Native->GetPosition()), m_Native->GetAngle()};
}

void Body::Show(float aFraction)
{
    // Going from x = 2 to 3, a fraction of 0.25 gives 3 - 1 * 0.75 = 2.25. Counted back from the
    // current pose, a body at rest yields exactly that pose, so the comparison with m_Given below
    // can skip it.
    const Pose lPose{m_Current.position - (m_Current.position - m_Previous.position) * (1 - aFraction),
                     m_Current.radians - (m_Current.radians - m_Previous.radians) * (1 - aFraction)};
    Entity& lEntity = GetEntity();
    // A dynamic body stays where it is when a body above moves; any other goes along.
    const bool lIsCarriedOff =
        m_eKind == BodyKind::DYNAMIC && m_nDepth > 0 && lEntity.GetWorldMatrix() != m_ShownMatrix;
    if (lPose == m_Given && !lIsCarriedOff) {
        return;
    }
    lEntity.SetPosition(lPose.position);
    if (lPose.radians != m_Given.radians || lIsCarriedOff) {
        lEntity.SetRotation(WrapDegrees(lPose.radians * kDegreesPerRadian));
    }
    m_Given = lPose;
    // Read back, since the object may report other numbers than it was given: a body turned by 370
    // degrees shows 10. FollowEntity would take that difference for a move by the game.
    m_Shown = ReadEntityPose();
    m_ShownMatrix = lEntity.GetWorldMatrix();
}

} // namespace tumble
