/*
 * Switches an effect's object on when it is spawned and then starts its particles; without an
 * emitter set, the object is only switched on.
 */
#include "combat/effects/ParticleEffectObject.h"

#include "platform/graphics/ParticleEmitter.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

void ParticleEffectObject::Describe(TypeBuilder<ParticleEffectObject>& aType)
{
    aType.Field("m_ParticleSystem", &ParticleEffectObject::m_ParticleSystem);
}

void ParticleEffectObject::OnObjectSpwan()
{
    GetEntity().SetActive(true);
    if (m_ParticleSystem) {
        m_ParticleSystem->Play();
    }
}

} // namespace tumble
