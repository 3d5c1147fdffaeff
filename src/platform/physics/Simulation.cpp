/*
 * Runs the Box2D world and keeps the components and their native counterparts in step. Each step
 * follows the entities, refreshes colliders, connects hinges, lets Box2D move the bodies and
 * reports the touches at the very end. Box2D is helped out with triggers in two places: pairs of
 * triggers are found by a sweep before its step, and triggers that a fast body jumped over are
 * found after it. A collider that has to change its native body is merely detached, and a later
 * refresh attaches it again.
 */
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
    // A cheap test of boxes that spares most parts the exact cast. The box spans the whole ray,
    // even after a hit has shortened it.
    const b2AABB lReach{b2Min(aRay.p1, aRay.p2), b2Max(aRay.p1, aRay.p2)};
    for (int lPart = 0, lCount = aFixture.GetShape()->GetChildCount(); lPart < lCount; ++lPart) {
        b2RayCastOutput lOutput{};
        if (b2TestOverlap(aFixture.GetAABB(lPart), lReach) && aFixture.RayCast(&lOutput, aRay, lPart)) {
            // The fraction refers to the full way from p1 to p2, also on a shortened ray. From (0,
            // 0) to (10, 0), a fraction of 0.3 gives the point (3, 0) and a distance of 3, and
            // later parts must be hit within 0.3.
            const b2Vec2 lWay = lOutput.fraction * (aRay.p2 - aRay.p1);
            aHit = RayHit{ColliderOf(aFixture), FromNative(aRay.p1 + lWay), FromNative(lOutput.normal), lWay.Length()};
            aRay.maxFraction = lOutput.fraction;
        }
    }
}

// Whether the fixture, on the straight way that brought it where it is, ran into the other.
bool RanInto(const b2Fixture& aFixture, b2Vec2 aWay, const b2Fixture& aOther, int aOtherPart)
{
    // The body slides from its earlier position to its present one with its present angle
    // throughout, so a turn made on the way is not looked at.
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
    // A pair that overlaps from the start of the way ends in another state and does not count as
    // running in.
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
    // Box2D keeps the fixtures of a disabled body out of its broad phase, so what hangs on the
    // shelf adds nothing to the search for contacts.
    b2BodyDef lShelf;
    lShelf.enabled = false;
    m_pShelf = m_Native.CreateBody(&lShelf);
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
    // Comes before the refresh, because a change here detaches colliders that must be attached
    // again in this same step.
    ChooseShelvedLayers();
    for (Collider* lCollider : m_listColliders) {
        lCollider->Refresh();
    }
    for (Hinge* lHinge : m_listHinges) {
        lHinge->Connect();
    }
    for (Body* lBody : m_listBodies) {
        lBody->PrepareStep();
    }
    OverlapTriggers();
    m_Native.Step(Time::kPhysicsStep, Physics::kVelocityIterations, Physics::kPositionIterations);
    for (Body* lBody : m_listBodies) {
        // The sweep measures the way from m_Previous to m_Current, so the step has to be recorded
        // first.
        lBody->RecordStep();
        if (lBody->m_bContinuous) {
            SweepTriggers(*lBody);
        }
    }
    ShowBodies(1);
    // Comes after the loops over the lists, so that a notification that adds or removes a
    // component does not disturb them.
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
    // A shorter way is left to Box2D's own test at the end of the step.
    if (lWay.Length() < kShortestWay) {
        return;
    }
    for (b2Fixture* lOwn = aBody.m_Native->GetFixtureList(); lOwn; lOwn = lOwn->GetNext()) {
        if (lOwn->IsSensor()) {
            continue;
        }
        b2AABB lSwept;
        lOwn->GetShape()->ComputeAABB(&lSwept, aBody.m_Native->GetTransform(), 0);
        // Joins the box at the end of the way with the same box at its start: one that spans 9 to
        // 10 in x after a way of 6 becomes 3 to 10.
        lSwept.Combine({lSwept.lowerBound - lWay, lSwept.upperBound - lWay});
        QueryFixtures(m_Native, lSwept, [&](b2Fixture& aOther, int aPart) {
            // The query goes by boxes with a margin and finds too much, so the exact and costly
            // test comes last.
            if (aOther.IsSensor() && aOther.GetBody() != aBody.m_Native && m_Touches.ShouldCollide(lOwn, &aOther) &&
                RanInto(*lOwn, lWay, aOther, aPart)) {
                m_Touches.Brush(ColliderOf(*lOwn), ColliderOf(aOther));
            }
        });
    }
}

// Two triggers meet where their shapes overlap as the step begins, as Box2D has it for its sensors. In a crowd every
// person's sight and body probes overlap many others, and Box2D's own bookkeeping of those contacts grows with the
// square of the crowd; a sweep along x over the triggers that can meet another one does not.
void Simulation::OverlapTriggers()
{
    // The layers of all attached triggers are gathered first, since the next loop leaves out each
    // trigger whose layer meets none of them.
    std::uint32_t lTriggerLayers = 0;
    for (const Collider* lCollider : m_listColliders) {
        if (lCollider->m_bTrigger && lCollider->m_Native) {
            lTriggerLayers |= LayerTable::BitOf(lCollider->GetEntity().GetLayer());
        }
    }
    m_listTriggerPieces.clear();
    for (Collider* lCollider : m_listColliders) {
        if (!lCollider->m_bTrigger || !lCollider->m_Native || !lCollider->m_Native->IsEnabled() ||
            (m_Layers.MeetingOf(lCollider->GetEntity().GetLayer()) & lTriggerLayers) == 0) {
            continue;
        }
        for (b2Fixture* lFixture : lCollider->m_listFixtures) {
            for (int lPart = 0, lCount = lFixture->GetShape()->GetChildCount(); lPart < lCount; ++lPart) {
                const int lLayer = lCollider->GetEntity().GetLayer();
                TriggerPiece& lPiece = m_listTriggerPieces.emplace_back(TriggerPiece{{},
                                                                                     lFixture,
                                                                                     lPart,
                                                                                     lCollider,
                                                                                     lCollider->m_Native,
                                                                                     LayerTable::BitOf(lLayer),
                                                                                     m_Layers.MeetingOf(lLayer)});
                lFixture->GetShape()->ComputeAABB(&lPiece.box, lCollider->m_Native->GetTransform(), lPart);
            }
        }
    }
    // The order by left edge is what lets the inner loop below stop early. For a box from 0 to 2
    // and others that start at 1, 1.5 and 3, it ends at the third, as all later ones start further
    // right still.
    std::ranges::sort(m_listTriggerPieces, [](const TriggerPiece& aIt, const TriggerPiece& aOther) {
        return aIt.box.lowerBound.x < aOther.box.lowerBound.x;
    });
    // Box2D looks only at pairs of different bodies of which one is dynamic, and updates a contact only while one of
    // them is awake; otherwise the pair stays as it was.
    const auto lIsMoving = [](const b2Body& aBody) { return aBody.GetType() != b2_staticBody && aBody.IsAwake(); };
    const auto lMayMeet = [](const b2Body& aBody, const b2Body& aOther) {
        if (&aBody == &aOther || (aBody.GetType() != b2_dynamicBody && aOther.GetType() != b2_dynamicBody)) {
            return false;
        }
        // Rules out the two bodies of a hinge, among others. One body's list is enough, because
        // Box2D enters a joint with both of its bodies.
        for (const b2JointEdge* lJoint = aOther.GetJointList(); lJoint; lJoint = lJoint->next) {
            if (lJoint->other == &aBody && !lJoint->joint->GetCollideConnected()) {
                return false;
            }
        }
        return true;
    };
    m_listTriggerOverlaps.clear();
    for (auto lIt = m_listTriggerPieces.begin(); lIt != m_listTriggerPieces.end(); ++lIt) {
        const b2Body& lBody = *lIt->body;
        for (auto lOther = std::next(lIt);
             lOther != m_listTriggerPieces.end() && lOther->box.lowerBound.x <= lIt->box.upperBound.x; ++lOther) {
            const b2Body& lOtherBody = *lOther->body;
            if ((lIt->meeting & lOther->layer) == 0 || lOther->box.lowerBound.y > lIt->box.upperBound.y ||
                lOther->box.upperBound.y < lIt->box.lowerBound.y || !lMayMeet(lBody, lOtherBody) ||
                !m_Touches.Meet(*lIt->collider, *lOther->collider)) {
                continue;
            }
            const Touches::Key lKey = Touches::KeyOf(*lIt->collider, *lOther->collider);
            // While neither body moves, the answer of the last step is looked up instead of
            // computed, so a resting pair neither begins nor ends. The search relies on
            // m_listTriggerKeys being sorted.
            const bool lOverlap = lIsMoving(lBody) || lIsMoving(lOtherBody)
                                      ? b2TestOverlap(lIt->fixture->GetShape(), lIt->part, lOther->fixture->GetShape(),
                                                      lOther->part, lBody.GetTransform(), lOtherBody.GetTransform())
                                      : std::ranges::binary_search(m_listTriggerKeys, lKey);
            // The older collider comes first, as the older fixture does in Box2D.
            if (lOverlap && lIt->collider->GetSerial() < lOther->collider->GetSerial()) {
                m_listTriggerOverlaps.push_back({lKey, lIt->collider, lOther->collider});
            } else if (lOverlap) {
                m_listTriggerOverlaps.push_back({lKey, lOther->collider, lIt->collider});
            }
        }
    }
    const auto lByKey = [](const TriggerOverlap& aIt, const TriggerOverlap& aOther) { return aIt.key < aOther.key; };
    // Colliders made of several pieces can yield the same pair more than once. Sorting puts equal
    // keys side by side for std::unique, and the comparison with the last step needs the order as
    // well.
    std::sort(m_listTriggerOverlaps.begin(), m_listTriggerOverlaps.end(), lByKey);
    m_listTriggerOverlaps.erase(
        std::unique(m_listTriggerOverlaps.begin(), m_listTriggerOverlaps.end(),
                    [](const TriggerOverlap& aIt, const TriggerOverlap& aOther) { return aIt.key == aOther.key; }),
        m_listTriggerOverlaps.end());

    // Tells the pairs that are new and those that have ended.
    auto lLast = m_listTriggerKeys.begin();
    // Walks through two sorted lists at once. With keys 1, 3 and 4 from the last step and 1, 2 and
    // 4 now, 1 and 4 go on silently, 2 begins and 3 ends.
    for (const TriggerOverlap& lOverlap : m_listTriggerOverlaps) {
        for (; lLast != m_listTriggerKeys.end() && *lLast < lOverlap.key; ++lLast) {
            m_Touches.EndOverlap(*lLast);
        }
        if (lLast != m_listTriggerKeys.end() && *lLast == lOverlap.key) {
            ++lLast;
        } else {
            m_Touches.BeginOverlap(*lOverlap.first, *lOverlap.second);
        }
    }
    for (; lLast != m_listTriggerKeys.end(); ++lLast) {
        m_Touches.EndOverlap(*lLast);
    }
    // Only keys are carried over to the next step, not pointers, since a collider may be gone by
    // then.
    m_listTriggerKeys.clear();
    std::ranges::transform(m_listTriggerOverlaps, std::back_inserter(m_listTriggerKeys), &TriggerOverlap::key);
}

// The layers that hold no solid collider and meet only each other.
void Simulation::ChooseShelvedLayers()
{
    // Starts with all layers and strikes out those that do not qualify.
    LayerMask lShelved = ~LayerMask(0);
    for (const Collider* lCollider : m_listColliders) {
        if (!lCollider->m_bTrigger) {
            lShelved &= ~LayerTable::BitOf(lCollider->GetEntity().GetLayer());
        }
    }
    // Striking out one layer can disqualify another that meets it, so the rounds go on until
    // nothing changes. If 1 meets 2, 2 meets 3 and 3 holds a solid collider, the first round
    // strikes out 2 and the second 1. Each round but the last removes a layer, so this ends.
    for (bool lChanged = true; lChanged;) {
        lChanged = false;
        for (int lLayer = 0; lLayer < LayerTable::kLayerCount; ++lLayer) {
            if ((lShelved & LayerTable::BitOf(lLayer)) != 0 && (m_Layers.MeetingOf(lLayer) & ~lShelved) != 0) {
                lShelved &= ~LayerTable::BitOf(lLayer);
                lChanged = true;
            }
        }
    }
    if (std::exchange(m_nShelvedLayers, lShelved) == lShelved) {
        return;
    }
    for (Collider* lCollider : m_listColliders) {
        // Only colliders that are now in the wrong place are detached; a solid one never belongs
        // on the shelf.
        if (lCollider->m_Native &&
            lCollider->m_bShelved != (lCollider->m_bTrigger && IsShelved(lCollider->GetEntity().GetLayer()))) {
            lCollider->Detach();
        }
    }
}

void Simulation::Add(Body& aBody)
{
    aBody.m_nDepth = DepthOf(aBody.GetEntity());
    // Sorted by depth, so that the loops over the bodies reach a parent before its children.
    // Bodies of equal depth keep the order in which they were added.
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
    // Keeps the remembered ray targets in line with m_listColliders. The layer is read at this
    // moment, so a collider that changes its layer must be removed and added again to be sorted
    // anew.
    for (RayTargets& lTargets : m_listRayTargets) {
        if ((lTargets.layers & LayerTable::BitOf(aCollider.GetEntity().GetLayer())) != 0) {
            lTargets.colliders.push_back(&aCollider);
        }
    }
}

void Simulation::Remove(Collider& aCollider)
{
    std::erase(m_listColliders, &aCollider);
    for (RayTargets& lTargets : m_listRayTargets) {
        std::erase(lTargets.colliders, &aCollider);
    }
}

void Simulation::Rehome(const Entity& aEntity)
{
    // A body that comes or goes can change which body the colliders at or below its object belong
    // to, so these give up their fixtures.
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
        // One layer is enough, as every pair that the change concerns has a collider on it.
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
    // A few kinds of ray are cast over and over.
    constexpr std::size_t kMostKinds = 8;
    auto lTargets = std::ranges::find(m_listRayTargets, aLayers, &RayTargets::layers);
    if (lTargets == m_listRayTargets.end()) {
        // The list that was made first gives way, however often it is used.
        if (m_listRayTargets.size() >= kMostKinds) {
            m_listRayTargets.erase(m_listRayTargets.begin());
        }
        RayTargets& lNew = m_listRayTargets.emplace_back(RayTargets{aLayers, {}});
        std::ranges::copy_if(m_listColliders, std::back_inserter(lNew.colliders), [aLayers](const Collider* aIt) {
            return (aLayers & LayerTable::BitOf(aIt->GetEntity().GetLayer())) != 0;
        });
        // Adding to the list may have moved its elements, so the iterator from the search can no
        // longer be used.
        lTargets = std::prev(m_listRayTargets.end());
    }
    // The same ray serves all colliders. Each hit shortens it, so a later hit replaces the result
    // only if it is no farther away.
    b2RayCastInput lRay{ToNative(aFrom), ToNative(aTo), 1};
    std::optional<RayHit> lHit;
    for (Collider* lCollider : lTargets->colliders) {
        // A collider that was added or detached since the last step has no fixtures yet, and the
        // ray would miss it.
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
    // Box2D calls this when a joint goes down together with one of its bodies, but not for
    // DestroyJoint. The hinge must forget the pointer, or Disconnect would destroy the joint a
    // second time; once it is null, Connect can make a new one.
    for (Hinge* lHinge : m_listHinges) {
        if (lHinge->m_Native == aJoint) {
            lHinge->m_Native = nullptr;
        }
    }
}

} // namespace tumble
