#pragma once

#include "platform/objects/Component.h"
#include "platform/physics/Piece.h"

class b2Body;
class b2Fixture;

namespace tumble {

class Body;

// A shape that takes part in the physics, on the layer of its object. It belongs to the nearest simulated body on or
// above its object and is static without one. The shapes are in Colliders.h. See docs/content/physics.md.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& aType);

    // A trigger notices what overlaps it and stops nothing.
    bool IsTrigger() const { return m_bTrigger; }
    void SetTrigger(bool aTrigger);
    // The share of the speed with which things come back from it.
    void SetBounce(float aBounce);
    Vec2 GetOffset() const { return m_vOffset; }
    void SetOffset(Vec2 aOffset) { Change(m_vOffset, aOffset); }

    Ref<Body> GetBody() const;
    // The object of the body that it was last simulated on, or else its own.
    Entity& GetOwner() const;
    // In the world, also while it is switched off.
    Rect GetBounds() const;

protected:
    // Adds the pieces of the shape as they lie after the given map of its own space.
    virtual void BuildPieces(const Affine& aMap, std::vector<Piece>& aPieces) const = 0;
    // Neither a trigger nor on a layer that only touches.
    bool CanPush() const;
    // Changes when the shape does by a cause outside the collider.
    virtual std::uint32_t GetSourceRevision() const { return 0; }

    template <class T>
    void Change(T& aField, const T& aValue)
    {
        if (!(aField == aValue)) {
            aField = aValue;
            m_bShapeStale = true;
        }
    }

private:
    friend class Body;
    friend class Physics;
    friend class Simulation;
    friend class Touches;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

    // Brings the fixtures up to date with the shape, the transforms and the body.
    void Refresh();
    void Attach();
    void Detach();
    std::uint32_t SumVersions() const;
    Affine MapToBody() const;
    void Reshape(const Affine& aMap);
    void Refilter() const;
    void WakeNeighbours() const;
    void CreateFixture(const Piece& aPiece);
    void DestroyFixtures();

    Vec2 m_vOffset;
    float m_fFriction = 0.4F;
    float m_fBounce = 0;
    bool m_bTrigger = false;
    bool m_bOneWay = false;

    // Null for a static collider, which has a native body of its own.
    Body* m_Body = nullptr;
    b2Body* m_Native = nullptr;
    // Outlasts the attachment, so that the end of a contact reaches the object that heard of its beginning.
    Ref<Entity> m_Owner;
    std::vector<b2Fixture*> m_listFixtures;
    Affine m_BuiltMap;
    std::uint32_t m_nSeenVersions = 0;
    std::uint32_t m_nSeenRevision = 0;
    int m_nPairCount = 0;
    bool m_bShapeStale = true;
    // Its fixtures are kept out of Box2D's tree, since it only ever meets triggers.
    bool m_bShelved = false;
};

} // namespace tumble
