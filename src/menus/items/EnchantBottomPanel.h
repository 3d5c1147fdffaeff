#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class UiImage;
class UiText;

// The smith's four ore buttons and the line that tells what the chosen one does.
class EnchantBottomPanel : public Component {
public:
    static void Describe(TypeBuilder<EnchantBottomPanel>& aType);

    void SetUpUI();
    void OnClose();

    Ref<UiImage> m_BackGround;
    Ref<UiText> m_CaptionText;
};

} // namespace tumble
