#pragma once

#include "platform/physics/Collider.h"

namespace tumble {

class TileMap;

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& aType);

    Vec2 GetSize() const { return m_vSize; }
    void SetSize(Vec2 aSize) { Change(m_vSize, aSize); }

private:
    void BuildPieces(const Affine& aMap, std::vector<Piece>& aPieces) const override;

    Vec2 m_vSize{1, 1};
};

class CircleCollider final : public Collider {
public:
    static void Describe(TypeBuilder<CircleCollider>& aType);

    float GetRadius() const { return m_fRadius; }
    void SetRadius(float aRadius) { Change(m_fRadius, aRadius); }

private:
    void BuildPieces(const Affine& aMap, std::vector<Piece>& aPieces) const override;

    float m_fRadius = 0.5F;
};

// A box whose two ends on the longer axis are round.
class CapsuleCollider final : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& aType);

    Vec2 GetSize() const { return m_vSize; }
    void SetSize(Vec2 aSize) { Change(m_vSize, aSize); }

private:
    void BuildPieces(const Affine& aMap, std::vector<Piece>& aPieces) const override;

    Vec2 m_vSize{0.5F, 1};
};

// Any polygon whose sides do not cross. Made without points, it takes the hull of the sprite that its object shows.
class PolygonCollider final : public Collider {
public:
    static void Describe(TypeBuilder<PolygonCollider>& aType);

    const std::vector<Vec2>& GetPoints() const { return m_listPoints; }
    // Costs next to nothing when the points are the same as before.
    void SetPoints(const std::vector<Vec2>& aPoints) { Change(m_listPoints, aPoints); }

private:
    void OnCreate() override;
    void BuildPieces(const Affine& aMap, std::vector<Piece>& aPieces) const override;

    std::vector<Vec2> m_listPoints;
};

// An open line, as a thin box along each of its segments.
class EdgeCollider final : public Collider {
public:
    static void Describe(TypeBuilder<EdgeCollider>& aType);

    const std::vector<Vec2>& GetPoints() const { return m_listPoints; }
    void SetPoints(const std::vector<Vec2>& aPoints) { Change(m_listPoints, aPoints); }
    // Half the line's thickness.
    float GetRadius() const { return m_fRadius; }
    void SetRadius(float aRadius) { Change(m_fRadius, aRadius); }

private:
    void BuildPieces(const Affine& aMap, std::vector<Piece>& aPieces) const override;

    std::vector<Vec2> m_listPoints;
    float m_fRadius = 0.01F;
};

// The solid tiles of its object's TileMap, merged into outlines so that nothing catches on a seam.
class TileMapCollider final : public Collider {
private:
    void OnCreate() override;
    void BuildPieces(const Affine& aMap, std::vector<Piece>& aPieces) const override;
    std::uint32_t GetSourceRevision() const override;

    Ref<TileMap> m_TileMap;
};

} // namespace tumble
