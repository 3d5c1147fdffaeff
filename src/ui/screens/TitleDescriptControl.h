#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class UiImage;
class UiObjectUtility;

// The title picture, in the player's language. The end of its animation opens the title menu.
class TitleDescriptControl : public Component {
public:
    static void Describe(TypeBuilder<TitleDescriptControl>& aType);

    void SetTitle();
    void EndOfFadeAnimation();
    void TitleParticleStart() {}

private:
    void OnFirstFrame() override;
    void OnDisable() override;

    Ref<UiImage> mTitleImage;
    Ref<UiObjectUtility> m_Launcher;
};

} // namespace tumble
