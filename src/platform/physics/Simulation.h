#pragma once

#include "platform/objects/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Touches.h"

namespace tumble {

class Body;
class Hinge;

// The Box2D world and all that runs in it. Only running components are listed here, so what is switched off costs
// nothing. Colliders and hinges take effect lazily, before the next step or ray, when the bodies they need are known.
class Simulation final : public System, private b2DestructionListener {
public:
    Simulation();

    static Simulation& Get() { return World::Use<Simulation>(); }

    void RunPhase(Phase aPhase) override;

    b2World& GetNative() { return m_Native; }
    const LayerTable& GetLayers() const { return m_Layers; }
    Touches& GetTouches() { return m_Touches; }

    void Add(Body& aBody);
    void Remove(Body& aBody);
    void Add(Collider& aCollider);
    void Remove(Collider& aCollider);
    void Add(Hinge& aHinge) { m_listHinges.push_back(&aHinge); }
    void Remove(Hinge& aHinge) { std::erase(m_listHinges, &aHinge); }
    // Makes the colliders on and below the object look for their body again.
    void Rehome(const Entity& aEntity);

    void SetLayersCollide(int aLayer, int aOther, bool aCollide);
    // Triggers on these layers meet only triggers, which this finds by itself, and so stay out of Box2D's tree: their
    // fixtures hang on a body that is switched off.
    bool IsShelved(int aLayer) const { return (m_nShelvedLayers & LayerTable::BitOf(aLayer)) != 0; }
    b2Body& GetShelf() { return *m_pShelf; }
    std::optional<RayHit> CastRay(Vec2 aFrom, Vec2 aTo, LayerMask aLayers);

private:
    void Step();
    void FollowEntities();
    void ShowBodies(float aFraction);
    void SweepTriggers(const Body& aBody);
    void OverlapTriggers();
    void ChooseShelvedLayers();

    void SayGoodbye(b2Joint* aJoint) override;
    void SayGoodbye(b2Fixture* /*aFixture*/) override {}

    LayerTable m_Layers;
    Touches m_Touches;
    b2World m_Native;
    b2Body* m_pShelf = nullptr;
    LayerMask m_nShelvedLayers = 0;
    // Each comes after the bodies above it, whose moves would otherwise carry it away from its own place.
    std::vector<Body*> m_listBodies;
    std::vector<Collider*> m_listColliders;
    std::vector<Hinge*> m_listHinges;
    // The colliders on the layers of each kind of ray that has been cast, the latest kind last. Every actor casts at
    // the few pieces of ground in every frame, which in a crowd is much quicker than asking Box2D's tree of all shapes.
    struct RayTargets {
        LayerMask layers;
        std::vector<Collider*> colliders;
    };
    std::vector<RayTargets> m_listRayTargets;

    // A piece of a trigger that may meet another trigger, where it lies at the start of a step.
    struct TriggerPiece {
        b2AABB box;
        b2Fixture* fixture;
        int part;
        Collider* collider;
        const b2Body* body;
        std::uint32_t layer;
        std::uint32_t meeting;
    };
    std::vector<TriggerPiece> m_listTriggerPieces;
    struct TriggerOverlap {
        Touches::Key key;
        Collider* first;
        Collider* second;
    };
    std::vector<TriggerOverlap> m_listTriggerOverlaps;
    // Those of the last step, in order.
    std::vector<Touches::Key> m_listTriggerKeys;
};

} // namespace tumble
