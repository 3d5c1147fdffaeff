#pragma once

#include "platform/physics/Collider.h"

#include <optional>

namespace tumble {

// A set of layers, one bit for each number.
using LayerMask = std::uint32_t;

struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

// The questions and settings that concern the physical world as a whole.
class Physics {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    static Vec2 GetGravity();

    // Of the layer with that name in Project.yaml. Fails when there is none.
    static LayerMask MaskOf(std::string_view aLayerName);
    // The nearest solid collider on the layers, within the length. A collider that holds the origin is not met.
    static std::optional<RayHit> CastRay(Vec2 aOrigin, Vec2 aDirection, float aLength, LayerMask aLayers);

    // Overrides Project.yaml until it is set again: the two layers push each other, or never meet.
    static void SetLayersCollide(int aLayer, int aOtherLayer, bool aCollide);
    static bool DoLayersMeet(int aLayer, int aOtherLayer);
    // The two never meet, until the object of one of them is switched off, as a pooled one is between its uses.
    static void IgnorePair(Collider& aCollider, Collider& aOther);
};

} // namespace tumble
