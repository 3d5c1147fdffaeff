/*
 * Turns the pieces of a collider into Box2D fixtures and keeps them up to date. Refresh is the
 * centre of it: it attaches the collider if need be, compares version numbers to see whether
 * anything can have changed, and calls Reshape if the map or the shape did. Changes that reach
 * deeper, such as another parent or trigger flag, merely detach, and the next Refresh builds
 * everything again. Under a simulated body the pieces lie in that body's space. Without one, the
 * collider owns a static native body at the origin and its pieces are in world coordinates.
 */
#include "platform/physics/Collider.h"

#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Body.h"
#include "platform/physics/Simulation.h"

#include <limits>

namespace tumble {
namespace {

// With a lower speed, what one step of gravity adds keeps a springy capsule rocking from end to end for ever.
constexpr float kSlowestBounce = 2.5F;

void Shape(const Piece& aPiece, b2CircleShape& aCircle)
{
    aCircle.m_p = ToNative(aPiece.points[0]);
    aCircle.m_radius = aPiece.radius;
}

// Filled in by hand, since Box2D's own way welds the corners of small polygons and then gives up on them.
void Shape(const Piece& aPiece, b2PolygonShape& aPolygon)
{
    const std::size_t lCount = aPiece.points.size();
    Vec2 lSum;
    // The points must run counter-clockwise for the normals to face outward: a bottom side along
    // (1, 0) gets the normal (0, -1). There may be no more of them than b2_maxPolygonVertices, the
    // fixed size of Box2D's arrays.
    for (std::size_t i = 0; i < lCount; ++i) {
        const Vec2 lSide = Normalized(aPiece.points[(i + 1) % lCount] - aPiece.points[i]);
        aPolygon.m_vertices[i] = ToNative(aPiece.points[i]);
        aPolygon.m_normals[i] = {lSide.y, -lSide.x};
        lSum += aPiece.points[i];
    }
    aPolygon.m_count = int(lCount);
    aPolygon.m_centroid = ToNative(lSum / float(lCount));
}

// Changes the fixture's shape in place, which keeps its contacts. False when it is of another kind.
bool ShapeInPlace(const Piece& aPiece, b2Fixture& aFixture)
{
    if (aPiece.kind == Piece::Kind::Circle && aFixture.GetType() == b2Shape::e_circle) {
        Shape(aPiece, static_cast<b2CircleShape&>(*aFixture.GetShape()));
        return true;
    }
    if (aPiece.kind == Piece::Kind::Convex && aFixture.GetType() == b2Shape::e_polygon) {
        Shape(aPiece, static_cast<b2PolygonShape&>(*aFixture.GetShape()));
        return true;
    }
    // An outline ends up here too, so a tile map's chains are made anew at every Reshape.
    return false;
}

// The offset is in the collider's own space and so turns and grows with it: under a scale of 2, an
// offset of (1, 0) moves the shape by 2.
Affine Shifted(const Affine& aMap, Vec2 aOffset)
{
    return {aMap.xAxis, aMap.yAxis, aMap.Point(aOffset)};
}

} // namespace

void Collider::Describe(TypeBuilder<Collider>& aType)
{
    aType.Property("offset", &Collider::GetOffset, &Collider::SetOffset)
        .Property("trigger", &Collider::IsTrigger, &Collider::SetTrigger)
        .Field("friction", &Collider::m_fFriction)
        .Field("bounce", &Collider::m_fBounce)
        .Field("oneWay", &Collider::m_bOneWay);
}

// Box2D's contacts keep what they knew of a solid touch, so the fixtures are made anew.
void Collider::SetTrigger(bool aTrigger)
{
    if (std::exchange(m_bTrigger, aTrigger) != aTrigger) {
        Detach();
    }
}

// A contact mixes the bounce of its two fixtures when it is created, so the fixtures go and take
// their contacts with them.
void Collider::SetBounce(float aBounce)
{
    m_fBounce = aBounce;
    Detach();
}

bool Collider::CanPush() const
{
    return !m_bTrigger && Simulation::Get().GetLayers().PushesAny(GetEntity().GetLayer());
}

Ref<Body> Collider::GetBody() const
{
    // While detached, m_Body is null whether or not there is a body above, so the answer has to be
    // searched for.
    return m_Native ? m_Body : Body::FindSimulated(&GetEntity());
}

Entity& Collider::GetOwner() const
{
    return m_Owner ? *m_Owner : GetEntity();
}

Rect Collider::GetBounds() const
{
    // Built from the world matrix and not read from the fixtures, which are absent while the
    // collider is disabled.
    const Affine lMap = Shifted(GetEntity().GetWorldMatrix(), m_vOffset);
    std::vector<Piece> lPieces;
    BuildPieces(lMap, lPieces);
    // The box starts inside out, so that the first point sets both corners. It would stay that way
    // without pieces, hence the empty rectangle at the end.
    Vec2 lMin(std::numeric_limits<float>::max());
    Vec2 lMax = -lMin;
    for (const Piece& lPiece : lPieces) {
        for (const Vec2& lPoint : lPiece.points) {
            lMin = glm::min(lMin, lPoint - lPiece.radius);
            lMax = glm::max(lMax, lPoint + lPiece.radius);
        }
    }
    return lPieces.empty() ? Rect::Between(lMap.origin, lMap.origin) : Rect::Between(lMin, lMax);
}

void Collider::OnEnable()
{
    Simulation::Get().Add(*this);
}

void Collider::OnDisable()
{
    Detach();
    Simulation::Get().Remove(*this);
}

void Collider::OnDestroy()
{
    if (m_nPairCount > 0) {
        Simulation::Get().GetTouches().Forget(*this);
    }
}

void Collider::OnParentChanged()
{
    Detach();
}

void Collider::OnLayerChanged()
{
    // Whether the fixtures are shelved depends on the layer and is settled in Attach, so the
    // collider has to go through it again.
    OnDisable();
    OnEnable();
}

void Collider::Refresh()
{
    if (!m_Native) {
        Attach();
    }
    const std::uint32_t lVersions = SumVersions();
    const std::uint32_t lRevision = GetSourceRevision();
    // The exchange stands first so that it runs at every call. Behind the flag, a new revision
    // would go unrecorded while the shape is stale and cause a second rebuild later. The next
    // condition is ordered for the same reason.
    m_bShapeStale = std::exchange(m_nSeenRevision, lRevision) != lRevision || m_bShapeStale;
    if (std::exchange(m_nSeenVersions, lVersions) == lVersions && !m_bShapeStale) {
        return;
    }
    const Affine lMap = Shifted(MapToBody(), m_vOffset);
    // Versions also change when an object moves away and back between two calls. The map is then
    // equal and the fixtures can stay.
    if (std::exchange(m_bShapeStale, false) || lMap != m_BuiltMap) {
        Reshape(lMap);
    }
}

void Collider::Attach()
{
    const b2BodyDef lStaticAtOrigin;
    m_Body = Body::FindSimulated(&GetEntity());
    m_Owner = m_Body ? &m_Body->GetEntity() : nullptr;
    m_Native = m_Body ? m_Body->m_Native : Simulation::Get().GetNative().CreateBody(&lStaticAtOrigin);
    m_bShelved = m_bTrigger && Simulation::Get().IsShelved(GetEntity().GetLayer());
    // Forces Reshape even if the map equals the one last built, since there are no fixtures yet.
    m_bShapeStale = true;
}

void Collider::Detach()
{
    if (!m_Native) {
        return;
    }
    // Must come before the native body goes: it reads that body's mass, and shelved fixtures sit
    // on another body, with which they would otherwise be left behind.
    DestroyFixtures();
    if (!m_Body) {
        Simulation::Get().GetNative().DestroyBody(m_Native);
    }
    m_Body = nullptr;
    m_Native = nullptr;
}

// Stays the same for as long as no transform between the collider and its body changes.
std::uint32_t Collider::SumVersions() const
{
    // The walk stops below the body's own object, so a moving body does not make its colliders
    // rebuild. Its scale does count, through m_nScaleVersion. Without a body the walk goes up to
    // the root, since any move above shifts the world coordinates.
    const Entity* lTop = m_Body ? &m_Body->GetEntity() : nullptr;
    std::uint32_t lSum = m_Body ? m_Body->m_nScaleVersion : 0;
    for (const Entity* lEntity = &GetEntity(); lEntity != lTop; lEntity = lEntity->GetParent().Get()) {
        lSum += lEntity->GetLocalVersion();
    }
    return lSum;
}

// Made of local transforms, so that it does not waver with the body's place in the world.
Affine Collider::MapToBody() const
{
    if (!m_Body) {
        return GetEntity().GetWorldMatrix();
    }
    Affine lMap;
    for (const Entity* lAt = &GetEntity(); lAt != &m_Body->GetEntity(); lAt = lAt->GetParent().Get()) {
        lMap = Affine::Compose(lAt->GetLocalPosition(), lAt->GetLocalRotation(), lAt->GetLocalScale()) * lMap;
    }
    // The native body carries position and rotation, so just its scale is added: a child at x = 2
    // under a body scaled by 3 lies at 6.
    return Affine::Compose({}, 0, m_Body->m_vScale) * lMap;
}

void Collider::Reshape(const Affine& aMap)
{
    m_BuiltMap = aMap;
    std::vector<Piece> lPieces;
    BuildPieces(aMap, lPieces);

    bool lFits = lPieces.size() == m_listFixtures.size();
    for (std::size_t i = 0; lFits && i < lPieces.size(); ++i) {
        // Some fixtures may already be changed when a later one does not fit. That does no harm,
        // as all of them are then replaced.
        lFits = ShapeInPlace(lPieces[i], *m_listFixtures[i]);
    }
    if (!lFits) {
        DestroyFixtures();
        for (const Piece& lPiece : lPieces) {
            CreateFixture(lPiece);
        }
    }
    if (m_Body) {
        m_Body->m_bReshaped = true;
        // With fixed rotation ApplyMass does not look at the shapes, so a change in place leaves
        // the mass as it was.
        m_Body->m_bMassStale = m_Body->m_bMassStale || !m_Body->m_bFixedRotation;
    } else {
        // Setting the same transform again makes Box2D update its tree. For a collider with a
        // body, PrepareStep does this on seeing m_bReshaped.
        m_Native->SetTransform(b2Vec2_zero, 0);
    }
    if (m_Native->GetType() == b2_staticBody) {
        WakeNeighbours();
    }
}

void Collider::CreateFixture(const Piece& aPiece)
{
    // Box2D clones the shape in CreateFixture, so locals will do, but they must live until that
    // call.
    b2CircleShape lCircle;
    b2PolygonShape lPolygon;
    b2ChainShape lChain;
    b2FixtureDef lDefinition;
    if (aPiece.kind == Piece::Kind::Circle) {
        Shape(aPiece, lCircle);
        lDefinition.shape = &lCircle;
    } else if (aPiece.kind == Piece::Kind::Convex) {
        Shape(aPiece, lPolygon);
        lDefinition.shape = &lPolygon;
    } else {
        std::vector<b2Vec2> lPoints(aPiece.points.size());
        std::ranges::transform(aPiece.points, lPoints.begin(), ToNative);
        lChain.CreateLoop(lPoints.data(), int(lPoints.size()));
        lDefinition.shape = &lChain;
    }
    // Box2D takes the square root of the product of two frictions, which a negative one could turn
    // into NaN.
    lDefinition.friction = std::max(0.0F, m_fFriction);
    lDefinition.restitution = m_fBounce;
    lDefinition.restitutionThreshold = kSlowestBounce;
    lDefinition.isSensor = m_bTrigger;
    lDefinition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    b2Body& lHolder = m_bShelved ? Simulation::Get().GetShelf() : *m_Native;
    m_listFixtures.push_back(lHolder.CreateFixture(&lDefinition));
}

void Collider::DestroyFixtures()
{
    if (m_listFixtures.empty()) {
        return;
    }
    // Losing a fixture resets the body's mass and with it moves its centre, which must not change how it flies.
    b2MassData lMass{};
    m_Native->GetMassData(&lMass);
    for (b2Fixture* lFixture : m_listFixtures) {
        // Asks the fixture for its body, since a shelved one is not on m_Native.
        lFixture->GetBody()->DestroyFixture(lFixture);
    }
    m_listFixtures.clear();
    if (m_Body) {
        m_Native->SetMassData(&lMass);
        // The mass put back is that of the old shapes and serves until the next PrepareStep works
        // it out again.
        m_Body->m_bMassStale = true;
    }
}

void Collider::Refilter() const
{
    for (b2Fixture* lFixture : m_listFixtures) {
        lFixture->Refilter();
    }
    if (m_Body) {
        m_Body->m_bReshaped = true;
    } else if (m_Native) {
        WakeNeighbours();
    }
}

// Box2D does not look at a contact between a static body and a sleeping one.
void Collider::WakeNeighbours() const
{
    // The contacts lead to bodies that may have lost their support. The query further down finds
    // those that the new shape reaches without a contact so far.
    for (const b2ContactEdge* lEdge = m_Native->GetContactList(); lEdge; lEdge = lEdge->next) {
        lEdge->other->SetAwake(true);
    }
    for (const b2Fixture* lFixture : m_listFixtures) {
        for (int lPart = 0; lPart < lFixture->GetShape()->GetChildCount(); ++lPart) {
            // A shelved fixture has no place in the tree to read its box from.
            b2AABB lBox = m_bShelved ? b2AABB{} : lFixture->GetAABB(lPart);
            // Worked out with the transform of m_Native, where the shape belongs, and not with
            // that of the shelf that holds the fixture.
            if (m_bShelved) {
                lFixture->GetShape()->ComputeAABB(&lBox, m_Native->GetTransform(), lPart);
            }
            QueryFixtures(*m_Native->GetWorld(), lBox,
                          [](b2Fixture& aOther, int /*aPart*/) { aOther.GetBody()->SetAwake(true); });
        }
    }
}

} // namespace tumble
