/*
 * Turns Box2D's contact callbacks, and the trigger overlaps reported to it, into Begin, Stay and
 * End notices for pairs of colliders. During a step the callbacks only update counts and flags in
 * m_Pairs, while ShouldCollide and PreSolve decide which shapes meet and which push. Report has to
 * run after the step: it turns those flags into notices, clears them for the next step, and only
 * then calls the objects. Each notice holds a copy of its pair, so a hook that changes m_Pairs
 * does not disturb the delivery.
 */
#include "platform/physics/Touches.h"

#include "platform/physics/Body.h"
#include "platform/physics/Contact.h"

#include <algorithm>
#include <box2d/b2_distance.h>

namespace tumble {
namespace {

// Whether the body on the contact's other side has come down on the floor from above.
bool IsLanding(b2Contact& aContact, bool aFloorIsFirst)
{
    // An upward normal of 0.7 admits floors tilted by up to about 45 degrees. Separations are
    // negative where shapes overlap, so a body already deeper than 0.04 is not landing.
    constexpr float kLeastUpwardNormal = 0.7F;
    constexpr float kDeepestOverlap = -0.04F;
    constexpr float kFastestRise = 0.5F;

    b2WorldManifold lManifold;
    aContact.GetWorldManifold(&lManifold);
    // Box2D's normal points from fixture A to fixture B. With the floor as B and a body on top it
    // is (0, -1), which the sign turns into 1.
    const float lSign = aFloorIsFirst ? 1 : -1;
    // This is B's speed as seen from A. Along the normal it is positive when the two part,
    // whichever of them is the floor, so it needs no sign.
    const b2Vec2 lRelative =
        aContact.GetFixtureB()->GetBody()->GetLinearVelocity() - aContact.GetFixtureA()->GetBody()->GetLinearVelocity();
    return lManifold.normal.y * lSign > kLeastUpwardNormal && lManifold.separations[0] > kDeepestOverlap &&
           b2Dot(lRelative, lManifold.normal) < kFastestRise;
}

// A contact that does not touch has no manifold points, so the gap is measured from the shapes
// themselves. Box2D's rounding radii are counted in.
float GapOf(const b2Contact& aContact)
{
    b2DistanceInput lInput;
    lInput.proxyA.Set(aContact.GetFixtureA()->GetShape(), aContact.GetChildIndexA());
    lInput.proxyB.Set(aContact.GetFixtureB()->GetShape(), aContact.GetChildIndexB());
    lInput.transformA = aContact.GetFixtureA()->GetBody()->GetTransform();
    lInput.transformB = aContact.GetFixtureB()->GetBody()->GetTransform();
    lInput.useRadii = true;
    b2SimplexCache lCache{};
    b2DistanceOutput lOutput{};
    b2Distance(&lOutput, &lCache, &lInput);
    return lOutput.distance;
}

// Climbs through the parents, so an object counts as going when anything above it is doomed.
bool IsGoingAway(const Entity& aEntity)
{
    return aEntity.IsDoomed() || (aEntity.GetParent() && IsGoingAway(*aEntity.GetParent()));
}

// An object that was switched off still hears of the end of its contacts, or it would count them for ever.
void Tell(const Entity& aEntity, TouchPhase aPhase, const Contact& aContact)
{
    // An End is kept only from objects that are going away, a Stay only from inactive ones, and a
    // Begin from none.
    if (aPhase == TouchPhase::End ? IsGoingAway(aEntity) : aPhase == TouchPhase::Stay && !aEntity.IsActive()) {
        return;
    }
    // One trigger in the pair is enough to make both sides hear it as a trigger, without point or
    // normal.
    const bool lIsTrigger = aContact.own.IsTrigger() || aContact.other.IsTrigger();
    // A hook may add components.
    for (std::size_t i = 0; i < aEntity.GetAllComponents().size(); ++i) { // NOLINT(modernize-loop-convert)
        Component& lComponent = *aEntity.GetAllComponents()[i];
        if (lIsTrigger) {
            lComponent.NotifyTrigger(aPhase, aContact.other);
        } else {
            lComponent.NotifyContact(aPhase, aContact);
        }
    }
}

// A collider's own object hears first, then its owner. The comparison keeps an object that is both
// from hearing twice.
void TellSide(TouchPhase aPhase, const Contact& aContact)
{
    const Entity& lOwner = aContact.own.GetOwner();
    Tell(aContact.own.GetEntity(), aPhase, aContact);
    if (&lOwner != &aContact.own.GetEntity()) {
        Tell(lOwner, aPhase, aContact);
    }
}

} // namespace

bool Touches::ShouldCollide(b2Fixture* aFixture, b2Fixture* aOther)
{
    // Box2D asks this when it makes a contact or when a fixture is filtered again, not in every
    // step, so a change of layers or ignored pairs does not by itself end a standing contact.
    return !(aFixture->IsSensor() && aOther->IsSensor()) && Meet(ColliderOf(*aFixture), ColliderOf(*aOther));
}

bool Touches::Meet(const Collider& aCollider, const Collider& aOther) const
{
    return m_Layers.Meet(aCollider.GetEntity().GetLayer(), aOther.GetEntity().GetLayer()) &&
           (m_Ignored.empty() || !m_Ignored.contains(KeyOf(aCollider, aOther)));
}

void Touches::Ignore(Collider& aCollider, Collider& aOther)
{
    // Ignoring a pair twice leaves the first entry as it is. Report drops the entry later.
    m_Ignored.try_emplace(KeyOf(aCollider, aOther), aCollider, aOther);
}

void Touches::Brush(Collider& aCollider, Collider& aOther)
{
    // Without a count the pair lasts for one report: the next Report sends Begin and Stay and
    // clears the flag, and the one after sends End unless the two have touched again.
    PairOf(aCollider, aOther).touchedInStep = true;
}

void Touches::BeginOverlap(Collider& aCollider, Collider& aOther)
{
    Pair& lPair = PairOf(aCollider, aOther);
    ++lPair.contactCount;
    lPair.touchedInStep = true;
}

// The pair is gone already when one of the two has been destroyed.
void Touches::EndOverlap(const Key& aKey)
{
    if (const auto lPair = m_Pairs.find(aKey); lPair != m_Pairs.end()) {
        --lPair->second.contactCount;
    }
}

void Touches::BeginContact(b2Contact* aContact)
{
    Pair& lPair = PairOf(ColliderOf(*aContact->GetFixtureA()), ColliderOf(*aContact->GetFixtureB()));
    // Decided only while the pair is new, and before touchedInStep is set below. A contact that is
    // made again while the pair stands keeps the first decision, so a body rising through a
    // one-way floor is not caught halfway. Sensors have no manifold points and count as passing.
    if (!lPair.reported && !lPair.touchedInStep && (lPair.first->m_bOneWay || lPair.second->m_bOneWay)) {
        lPair.passing = aContact->GetManifold()->pointCount == 0 ||
                        !IsLanding(*aContact, ColliderOf(*aContact->GetFixtureA()).m_bOneWay);
    }
    ++lPair.contactCount;
    // Keeps a touch that begins and ends within one step from being lost, though its count is back
    // at 0 when Report runs.
    lPair.touchedInStep = true;
    lPair.latest = aContact;
    Measure(lPair);
}

void Touches::EndContact(b2Contact* aContact)
{
    Pair& lPair = PairOf(ColliderOf(*aContact->GetFixtureA()), ColliderOf(*aContact->GetFixtureB()));
    --lPair.contactCount;
    // Box2D may free the contact after this call, so Measure must not find it again. The pair then
    // keeps its last point and normal until another contact begins.
    if (lPair.latest == aContact) {
        lPair.latest = nullptr;
    }
}

void Touches::PreSolve(b2Contact* aContact, const b2Manifold* /*aOldManifold*/)
{
    Collider& lFirst = ColliderOf(*aContact->GetFixtureA());
    Collider& lSecond = ColliderOf(*aContact->GetFixtureB());
    // Box2D enables a contact again in each step, so this is decided anew every time. A disabled
    // contact still counts as touching and is still reported; it just does not push.
    if (!m_Layers.Push(lFirst.GetEntity().GetLayer(), lSecond.GetEntity().GetLayer()) ||
        ((lFirst.m_bOneWay || lSecond.m_bOneWay) && PairOf(lFirst, lSecond).passing)) {
        aContact->SetEnabled(false);
    }
}

void Touches::Report()
{
    // Ignoring lasts only while both colliders exist and their objects are active. After being
    // switched off and on, the two meet again.
    std::erase_if(m_Ignored, [](const auto& aEntry) {
        const auto& [lFirst, lSecond] = aEntry.second;
        return !lFirst || !lSecond || !lFirst->GetEntity().IsActive() || !lSecond->GetEntity().IsActive();
    });
    m_listNotices.clear();
    for (auto lEntry = m_Pairs.begin(); lEntry != m_Pairs.end();) {
        Pair& lPair = lEntry->second;
        if (lPair.contactCount == 0 && !lPair.touchedInStep && !IsStillClose(lPair)) {
            m_listNotices.push_back({TouchPhase::End, lPair});
            lEntry = Erase(lEntry);
            continue;
        }
        if (!lPair.reported) {
            m_listNotices.push_back({TouchPhase::Begin, lPair});
        }
        // A new pair gets its Begin and a first Stay in the same report, without asking who
        // listens. Later Stays need an awake body and a possible listener.
        if (!lPair.reported || !IsAtRest(lPair)) {
            Measure(lPair);
            if (!lPair.reported || MayHearStays(lPair)) {
                m_listNotices.push_back({TouchPhase::Stay, lPair});
            }
        }
        // Once a trigger was involved, the pair stays passing until it ends. If the trigger turns
        // solid meanwhile, a one-way floor still lets it through.
        lPair.passing = lPair.passing || lPair.first->m_bTrigger || lPair.second->m_bTrigger;
        lPair.reported = true;
        lPair.touchedInStep = false;
        ++lEntry;
    }
    // Ends come first, so that a probe that leaves one thing for the next is left with the next.
    // All that begins in a step is known before anything stays.
    const auto lRest = std::stable_partition(m_listNotices.begin(), m_listNotices.end(),
                                             [](const Notice& aIt) { return aIt.phase == TouchPhase::End; });
    // Both partitions keep the order of m_Pairs within a phase. If pairs 1 and 3 are new and pair
    // 2 is over, the order is End 2, Begin 1, Begin 3, Stay 1, Stay 3.
    std::stable_partition(lRest, m_listNotices.end(), [](const Notice& aIt) { return aIt.phase == TouchPhase::Begin; });
    for (const Notice& lNotice : m_listNotices) {
        Deliver(lNotice);
    }
}

void Touches::Forget(Collider& aCollider)
{
    // A list of its own, because a hook called by Report may lead here while m_listNotices is
    // being walked. Delivery waits until the loop is over, as a hook that erased pairs could
    // invalidate lEntry.
    std::vector<Notice> lEnds;
    // The pair count falls with each Erase, so the walk stops after the collider's last pair and
    // does not start for one without pairs.
    for (auto lEntry = m_Pairs.begin(); aCollider.m_nPairCount > 0 && lEntry != m_Pairs.end();) {
        const Pair& lPair = lEntry->second;
        if (lPair.first == &aCollider || lPair.second == &aCollider) {
            lEnds.push_back({TouchPhase::End, lPair});
            lEntry = Erase(lEntry);
        } else {
            ++lEntry;
        }
    }
    for (const Notice& lNotice : lEnds) {
        Deliver(lNotice);
    }
}

Touches::Key Touches::KeyOf(const Collider& aCollider, const Collider& aOther)
{
    // The smaller serial goes first, so colliders 7 and 3 give the key (3, 7) in either order.
    return std::minmax({aCollider.GetSerial(), aOther.GetSerial()});
}

// Finds the pair or makes it. First and second follow the call that made it, not the order of the
// key, so later callers must not assume which is which.
Touches::Pair& Touches::PairOf(Collider& aCollider, Collider& aOther)
{
    const auto [lEntry, lIsNew] = m_Pairs.try_emplace(KeyOf(aCollider, aOther));
    if (lIsNew) {
        lEntry->second.first = &aCollider;
        lEntry->second.second = &aOther;
        ++aCollider.m_nPairCount;
        ++aOther.m_nPairCount;
    }
    return lEntry->second;
}

std::map<Touches::Key, Touches::Pair>::iterator Touches::Erase(std::map<Key, Pair>::iterator aPair)
{
    // Both colliders must still exist here, since their counts are written.
    --aPair->second.first->m_nPairCount;
    --aPair->second.second->m_nPairCount;
    return m_Pairs.erase(aPair);
}

void Touches::Measure(Pair& aPair)
{
    if (!aPair.latest || aPair.latest->GetManifold()->pointCount == 0) {
        return;
    }
    b2WorldManifold lManifold;
    aPair.latest->GetWorldManifold(&lManifold);
    // If the first collider is fixture B, Box2D's normal already points at it; otherwise it is
    // turned round. With the first as a floor below, (0, 1) becomes (0, -1).
    const bool lPointsAtFirst = &ColliderOf(*aPair.latest->GetFixtureB()) == aPair.first;
    aPair.point = FromNative(lManifold.points[0]);
    aPair.normal = FromNative(lPointsAtFirst ? lManifold.normal : -lManifold.normal);
}

// A foot that skips a hair's breadth over a bend in the ground has not left it.
bool Touches::IsStillClose(const Pair& aPair) const
{
    constexpr float kWidestGap = 0.02F;
    const Collider& lMoving = aPair.first->m_Body ? *aPair.first : *aPair.second;
    if (!lMoving.m_Native || aPair.passing || aPair.first->m_bTrigger || aPair.second->m_bTrigger ||
        !m_Layers.Push(aPair.first->GetEntity().GetLayer(), aPair.second->GetEntity().GetLayer())) {
        return false;
    }
    // Box2D's list also holds contacts whose boxes overlap though the shapes do not touch, which
    // is how a pair with a count of 0 can still be found here.
    for (const b2ContactEdge* lEdge = lMoving.m_Native->GetContactList(); lEdge; lEdge = lEdge->next) {
        b2Contact& lContact = *lEdge->contact;
        if (KeyOf(ColliderOf(*lContact.GetFixtureA()), ColliderOf(*lContact.GetFixtureB())) ==
                KeyOf(*aPair.first, *aPair.second) &&
            GapOf(lContact) < kWidestGap) {
            return true;
        }
    }
    return false;
}

// A collider without a body counts as resting, so a sleeping body on plain ground sends no more
// Stays.
bool Touches::IsAtRest(const Pair& aPair)
{
    const auto lIsMoving = [](const Collider* aIt) { return aIt->m_Body && aIt->m_Body->IsAwake(); };
    return !lIsMoving(aPair.first) && !lIsMoving(aPair.second);
}

// In a crowd most pairs are of probes whose objects do not listen to the steps of a touch.
bool Touches::MayHearStays(Pair& aPair)
{
    // Only a "no" is remembered, and only until the makeup count changes; a "yes" is worked out
    // again each time.
    if (aPair.unheardAt == Entity::GetMakeupCount()) {
        return false;
    }
    const bool lOfTrigger = aPair.first->IsTrigger() || aPair.second->IsTrigger();
    const auto lMayHear = [lOfTrigger](const Entity& aEntity) {
        return std::ranges::any_of(aEntity.GetAllComponents(),
                                   [lOfTrigger](const auto& aIt) { return aIt->MayHearStays(lOfTrigger); });
    };
    if (lMayHear(aPair.first->GetEntity()) || lMayHear(aPair.first->GetOwner()) ||
        lMayHear(aPair.second->GetEntity()) || lMayHear(aPair.second->GetOwner())) {
        return true;
    }
    aPair.unheardAt = Entity::GetMakeupCount();
    return false;
}

void Touches::Deliver(const Notice& aNotice)
{
    const Pair& lPair = aNotice.pair;
    // An earlier notice of the same report may have switched one of them off. Begin and End are
    // delivered all the same.
    if (aNotice.phase == TouchPhase::Stay && !(lPair.first->IsRunning() && lPair.second->IsRunning())) {
        return;
    }
    // The side that was faster before the step is told first. A collider without a body counts as
    // -1 and so comes after a body at speed 0; on a tie the pair's first leads.
    const auto lSpeedOf = [](const Collider* aIt) { return aIt->m_Body ? aIt->m_Body->m_fSpeedBeforeStep : -1; };
    const Contact lOfFirst{*lPair.first, *lPair.second, lPair.point, lPair.normal};
    // The normal is flipped, so that each side gets one pointing toward itself.
    const Contact lOfSecond{*lPair.second, *lPair.first, lPair.point, -lPair.normal};
    const bool lFirstLeads = lSpeedOf(lPair.first) >= lSpeedOf(lPair.second);
    TellSide(aNotice.phase, lFirstLeads ? lOfFirst : lOfSecond);
    TellSide(aNotice.phase, lFirstLeads ? lOfSecond : lOfFirst);
}

} // namespace tumble
