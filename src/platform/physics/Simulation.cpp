#include "platform/physics/Simulation.h"

#include "platform/content/Project.h"
#include "platform/objects/Codec.h"
#include "platform/physics/Body.h"
#include "platform/physics/Hinge.h"

#include <box2d/b2_time_of_impact.h>

namespace tumble {
namespace {

int DepthOf(const Entity& aEntity)
{
    return aEntity.GetParent() ? DepthOf(*aEntity.GetParent()) + 1 : 0;
}

// Shortens the ray to each hit, so that the last one is the nearest.
void CastAt(b2Fixture& aFixture, b2RayCastInput& aRay, std::optional<RayHit>& aHit)
{
    const b2AABB lReach{b2Min(aRay.p1, aRay.p2), b2Max(aRay.p1, aRay.p2)};
    for (int lPart = 0, lCount = aFixture.GetShape()->GetChildCount(); lPart < lCount; ++lPart) {
        b2RayCastOutput lOutput{};
        if (b2TestOverlap(aFixture.GetAABB(lPart), lReach) && aFixture.RayCast(&lOutput, aRay, lPart)) {
            const b2Vec2 lWay = lOutput.fraction * (aRay.p2 - aRay.p1);
            aHit = RayHit{ColliderOf(aFixture), FromNative(aRay.p1 + lWay), FromNative(lOutput.normal), lWay.Length()};
            aRay.maxFraction = lOutput.fraction;
        }
    }
}

// Whether the fixture, on the straight way that brought it where it is, ran into the other.
bool RanInto(const b2Fixture& aFixture, b2Vec2 aWay, const b2Fixture& aOther, int aOtherPart)
{
    const auto lSweepOf = [](const b2Body& aBody, b2Vec2 aMoved) {
        return b2Sweep{
            b2Vec2_zero, aBody.GetPosition() - aMoved, aBody.GetPosition(), aBody.GetAngle(), aBody.GetAngle(), 0};
    };
    b2TOIInput lInput;
    lInput.proxyA.Set(aFixture.GetShape(), 0);
    lInput.proxyB.Set(aOther.GetShape(), aOtherPart);
    lInput.sweepA = lSweepOf(*aFixture.GetBody(), aWay);
    lInput.sweepB = lSweepOf(*aOther.GetBody(), b2Vec2_zero);
    lInput.tMax = 1;
    b2TOIOutput lOutput{};
    b2TimeOfImpact(&lOutput, &lInput);
    return lOutput.state == b2TOIOutput::e_touching;
}

} // namespace

Simulation::Simulation()
    : m_Layers(Project::Settings()), m_Touches(m_Layers),
      m_Native(ToNative(ReadAs<Vec2>(Project::Settings()["gravity"])))
{
    m_Native.SetContactListener(&m_Touches);
    m_Native.SetContactFilter(&m_Touches);
    m_Native.SetDestructionListener(this);
}

void Simulation::RunPhase(Phase aPhase)
{
    if (aPhase == Phase::PhysicsStep) {
        Step();
    } else if (aPhase == Phase::AfterPhysics) {
        FollowEntities();
        ShowBodies(Time::StepFraction());
    }
}

void Simulation::Step()
{
    FollowEntities();
    for (Collider* lCollider : m_listColliders) {
        lCollider->Refresh();
    }
    for (Hinge* lHinge : m_listHinges) {
        lHinge->Connect();
    }
    for (Body* lBody : m_listBodies) {
        lBody->PrepareStep();
    }
    m_Native.Step(Time::kPhysicsStep, Physics::kVelocityIterations, Physics::kPositionIterations);
    for (Body* lBody : m_listBodies) {
        lBody->RecordStep();
        if (lBody->m_bContinuous) {
            SweepTriggers(*lBody);
        }
    }
    ShowBodies(1);
    m_Touches.Report();
}

void Simulation::FollowEntities()
{
    for (Body* lBody : m_listBodies) {
        lBody->FollowEntity();
    }
}

void Simulation::ShowBodies(float aFraction)
{
    for (Body* lBody : m_listBodies) {
        lBody->Show(aFraction);
    }
}

// Box2D looks for triggers only where a step ends, so a fast body could jump over one.
void Simulation::SweepTriggers(const Body& aBody)
{
    constexpr float kShortestWay = 0.1F;
    const b2Vec2 lWay = ToNative(aBody.m_Current.position - aBody.m_Previous.position);
    if (lWay.Length() < kShortestWay) {
        return;
    }
    for (b2Fixture* lOwn = aBody.m_Native->GetFixtureList(); lOwn; lOwn = lOwn->GetNext()) {
        if (lOwn->IsSensor()) {
            continue;
        }
        b2AABB lSwept;
        lOwn->GetShape()->ComputeAABB(&lSwept, aBody.m_Native->GetTransform(), 0);
        lSwept.Combine({lSwept.lowerBound - lWay, lSwept.upperBound - lWay});
        QueryFixtures(m_Native, lSwept, [&](b2Fixture& aOther, int aPart) {
            if (aOther.IsSensor() && aOther.GetBody() != aBody.m_Native && m_Touches.ShouldCollide(lOwn, &aOther) &&
                RanInto(*lOwn, lWay, aOther, aPart)) {
                m_Touches.Brush(ColliderOf(*lOwn), ColliderOf(aOther));
            }
        });
    }
}

void Simulation::Add(Body& aBody)
{
    aBody.m_nDepth = DepthOf(aBody.GetEntity());
    m_listBodies.insert(std::ranges::upper_bound(m_listBodies, aBody.m_nDepth, {}, &Body::m_nDepth), &aBody);
    Rehome(aBody.GetEntity());
}

void Simulation::Remove(Body& aBody)
{
    std::erase(m_listBodies, &aBody);
    Rehome(aBody.GetEntity());
}

void Simulation::Add(Collider& aCollider)
{
    m_listColliders.push_back(&aCollider);
    if ((m_nRayLayers & LayerTable::BitOf(aCollider.GetEntity().GetLayer())) != 0) {
        m_listRayTargets.push_back(&aCollider);
    }
}

void Simulation::Remove(Collider& aCollider)
{
    std::erase(m_listColliders, &aCollider);
    std::erase(m_listRayTargets, &aCollider);
}

void Simulation::Rehome(const Entity& aEntity)
{
    for (Collider* lCollider : m_listColliders) {
        if (lCollider->m_Native && lCollider->GetEntity().IsWithin(aEntity)) {
            lCollider->Detach();
        }
    }
}

void Simulation::SetLayersCollide(int aLayer, int aOther, bool aCollide)
{
    m_Layers.Set(aLayer, aOther, aCollide, aCollide);
    for (const Collider* lCollider : m_listColliders) {
        if (lCollider->GetEntity().GetLayer() == aLayer) {
            lCollider->Refilter();
        }
    }
}

std::optional<RayHit> Simulation::CastRay(Vec2 aFrom, Vec2 aTo, LayerMask aLayers)
{
    if (aFrom == aTo || !IsFinite(aFrom) || !IsFinite(aTo)) {
        return std::nullopt;
    }
    if (std::exchange(m_nRayLayers, aLayers) != aLayers) {
        m_listRayTargets.clear();
        std::ranges::copy_if(m_listColliders, std::back_inserter(m_listRayTargets), [aLayers](const Collider* aIt) {
            return (aLayers & LayerTable::BitOf(aIt->GetEntity().GetLayer())) != 0;
        });
    }
    b2RayCastInput lRay{ToNative(aFrom), ToNative(aTo), 1};
    std::optional<RayHit> lHit;
    for (Collider* lCollider : m_listRayTargets) {
        if (!lCollider->m_Native) {
            lCollider->Refresh();
        }
        for (b2Fixture* lFixture : lCollider->m_listFixtures) {
            if (!lFixture->IsSensor()) {
                CastAt(*lFixture, lRay, lHit);
            }
        }
    }
    return lHit;
}

void Simulation::SayGoodbye(b2Joint* aJoint)
{
    for (Hinge* lHinge : m_listHinges) {
        if (lHinge->m_Native == aJoint) {
            lHinge->m_Native = nullptr;
        }
    }
}

} // namespace tumble
