#pragma once

#include "core/resources/IPooledObject.h"
#include "platform/objects/Component.h"

namespace tumble {

class ParticleEmitter;

// A pooled effect, which plays each time that its pool hands it out.
class ParticleEffectObject : public Component, public IPooledObject {
public:
    static void Describe(TypeBuilder<ParticleEffectObject>& aType);

    void OnObjectSpwan() override;

    Ref<ParticleEmitter> m_ParticleSystem;
};

} // namespace tumble
