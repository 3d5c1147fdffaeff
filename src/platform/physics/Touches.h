#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/Native.h"

#include <map>

namespace tumble {

// Knows which colliders touch, decides which of them push each other, and tells their objects after each step.
// It goes by pairs of colliders, not by Box2D's contacts: those come and go whenever a fixture is rebuilt or a body
// slides from one segment of an outline to the next.
class Touches final : public b2ContactListener, public b2ContactFilter {
public:
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    explicit Touches(const LayerTable& aLayers) : m_Layers(aLayers) {}

    // Two triggers never make a Box2D contact: the simulation finds where they overlap by itself.
    bool ShouldCollide(b2Fixture* aFixture, b2Fixture* aOther) override;
    // Whether the layers of the two meet and the pair is not ignored.
    bool Meet(const Collider& aCollider, const Collider& aOther) const;
    // Two triggers begin or end to overlap, as a Box2D contact of two sensors would.
    void BeginOverlap(Collider& aCollider, Collider& aOther);
    void EndOverlap(const Key& aKey);
    static Key KeyOf(const Collider& aCollider, const Collider& aOther);
    void Ignore(Collider& aCollider, Collider& aOther);
    // The two overlapped at some moment of this step.
    void Brush(Collider& aCollider, Collider& aOther);
    // Sends the notifications of the step that has just run.
    void Report();
    // Ends the contacts of a collider that is about to be destroyed.
    void Forget(Collider& aCollider);

private:
    struct Pair {
        Collider* first = nullptr;
        Collider* second = nullptr;
        int contactCount = 0;
        b2Contact* latest = nullptr;
        Vec2 point;
        // From the second toward the first.
        Vec2 normal;
        bool touchedInStep = false;
        bool reported = false;
        // One of them is on its way through the other, a one-way floor.
        bool passing = false;
        // Nobody heard its steps at this makeup count of the objects, which holds until it changes.
        std::uint64_t unheardAt = 0;
    };

    struct Notice {
        TouchPhase phase;
        Pair pair;
    };

    void BeginContact(b2Contact* aContact) override;
    void EndContact(b2Contact* aContact) override;
    void PreSolve(b2Contact* aContact, const b2Manifold* aOldManifold) override;

    Pair& PairOf(Collider& aCollider, Collider& aOther);
    std::map<Key, Pair>::iterator Erase(std::map<Key, Pair>::iterator aPair);
    static void Measure(Pair& aPair);
    bool IsStillClose(const Pair& aPair) const;
    static bool IsAtRest(const Pair& aPair);
    static bool MayHearStays(Pair& aPair);
    static void Deliver(const Notice& aNotice);

    const LayerTable& m_Layers;
    // Ordered by creation, so that a run repeats exactly.
    std::map<Key, Pair> m_Pairs;
    std::map<Key, std::pair<Ref<Collider>, Ref<Collider>>> m_Ignored;
    std::vector<Notice> m_listNotices;
};

} // namespace tumble
