#pragma once

#include "core/resources/IPooledObject.h"
#include "platform/objects/Component.h"

namespace tumble {

// A small pooled health bar that follows a struck enemy for a second and fades over another.
class MiniGuageControl : public Component, public IPooledObject {
public:
    static void Describe(TypeBuilder<MiniGuageControl>& aType);

    void OnObjectSpwan() override { m_fAlpha = kStartAlpha; }

    Ref<Entity> m_FallowObject;

private:
    static constexpr float kStartAlpha = 2;

    void OnFirstFrame() override;
    void OnFrame() override;

    float m_fAlpha = kStartAlpha;
    float m_fDuration = 1;
};

} // namespace tumble
