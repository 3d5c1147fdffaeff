/*
 * Sets the sorting layer of an object's particles, once, on its first frame; the object must carry
 * an emitter, as it is used untested.
 */
#include "combat/effects/ParticleControl.h"

#include "platform/graphics/ParticleEmitter.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

void ParticleControl::Describe(TypeBuilder<ParticleControl>& aType)
{
    aType.Field("SortingLayerName", &ParticleControl::SortingLayerName);
}

void ParticleControl::OnFirstFrame()
{
    // The order is the same for all such objects; only the layer can be set in the template.
    constexpr int kOrder = 2;
    const Ref<ParticleEmitter> lEmitter = GetComponent<ParticleEmitter>();
    lEmitter->SetSortingLayer(SortingLayerName);
    lEmitter->SetOrder(kOrder);
}

} // namespace tumble
