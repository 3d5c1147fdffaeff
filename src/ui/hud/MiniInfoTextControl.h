#pragma once

#include "core/resources/IPooledObject.h"
#include "platform/objects/Component.h"

namespace tumble {

class BaseObject;

// A pooled text in the world that rises and fades: a number of damage, a reward, a short message.
class MiniInfoTextControl : public Component, public IPooledObject {
public:
    static void Describe(TypeBuilder<MiniInfoTextControl>& aType);

    void OnObjectSpwan() override { m_fAlpha = kStartAlpha; }
    // Rises above every text still shown that its new words would cover, so that texts that come at once do not
    // overlap. Called once its words are set.
    void MakeRoom();

    Ref<BaseObject> m_UsingBaseObject;
    // A caption is a message that its actor does not repeat until it has faded.
    bool m_IsCaptionInfoText = false;
    // World units a second.
    float m_fScroll = 1;

private:
    static constexpr float kStartAlpha = 1.5F;

    void OnFirstFrame() override;
    void OnFrame() override;

    // Where it is seen, or nothing once it has faded.
    Rect GetShownBounds() const;
    // The others that are seen.
    std::vector<Rect> GetOthersShown() const;

    float m_fAlpha = kStartAlpha;
    float m_fDuration = 1;
};

} // namespace tumble
