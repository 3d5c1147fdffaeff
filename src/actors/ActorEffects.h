#pragma once

#include "platform/objects/Entity.h"

namespace tumble {

class ParticleEmitter;
enum class eFX_SOUND_CLIP;

// Short forms of the services that actors use at every turn.

// On the object's own sound source.
void PlaySoundAt(eFX_SOUND_CLIP aClip, Entity& aObject, float aPitch = 1);
// A pooled effect; none when the pool yields nothing.
Ref<Entity> SpwanEffect(std::string_view aTag, Vec3 aPosition);
// Returns a pooled object, if there is one, and forgets it: the pool may hand it to somebody else.
void ReturnToPool(Ref<Entity>& aObject);
// A copy of the template at that path; none when there is no such template.
Ref<Entity> MakeFromTemplate(std::string_view aPath, Ref<Entity> aParent = {});
Ref<ParticleEmitter> EmitterOf(Ref<Entity> aObject);

} // namespace tumble
