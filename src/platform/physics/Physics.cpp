/*
 * Passes questions and settings on to the one Simulation, and looks up layer names in the Project.
 */
#include "platform/physics/Physics.h"

#include "platform/base/Log.h"
#include "platform/content/Project.h"
#include "platform/physics/Simulation.h"

namespace tumble {

Vec2 Physics::GetGravity()
{
    return FromNative(Simulation::Get().GetNative().GetGravity());
}

LayerMask Physics::MaskOf(std::string_view aLayerName)
{
    const std::optional<int> lLayer = Project::FindLayer(aLayerName);
    if (!lLayer) {
        Fail("there is no layer '" + std::string(aLayerName) + "'");
    }
    return LayerTable::BitOf(*lLayer);
}

std::optional<RayHit> Physics::CastRay(Vec2 aOrigin, Vec2 aDirection, float aLength, LayerMask aLayers)
{
    // The direction needs no particular length, as it is normalized first: (0, 5) with a length of
    // 3 reaches 3 units up.
    return Simulation::Get().CastRay(aOrigin, aOrigin + Normalized(aDirection) * aLength, aLayers);
}

void Physics::SetLayersCollide(int aLayer, int aOtherLayer, bool aCollide)
{
    Simulation::Get().SetLayersCollide(aLayer, aOtherLayer, aCollide);
}

bool Physics::DoLayersMeet(int aLayer, int aOtherLayer)
{
    return Simulation::Get().GetLayers().Meet(aLayer, aOtherLayer);
}

void Physics::IgnorePair(Collider& aCollider, Collider& aOther)
{
    // The pair is recorded before the refiltering, which would otherwise still find the two
    // allowed to meet.
    Simulation::Get().GetTouches().Ignore(aCollider, aOther);
    aCollider.Refilter();
}

} // namespace tumble
