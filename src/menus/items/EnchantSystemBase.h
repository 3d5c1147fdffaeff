#pragma once

#include "core/GameState.h"
#include "menus/items/CharStatusBase.h"

namespace tumble {

class EnchantBottomPanel;
class UiControl;
class UiText;

// The smith's screen: the player's items over four ores. The focus is on one or the other, and each remembers
// its last control.
class EnchantSystemBase : public CharStatusBase {
public:
    static void Describe(TypeBuilder<EnchantSystemBase>& aType);

    void SetEnchantMenu(BLACK_SMITH_UI_KEY_STATE aState);
    void SwapEnchantMenu();

    void InitInventory(Ref<CharacterObject> aCharacterObject) override;
    void SetStatusValueInfo() override {}
    void OnClose() override;

    void OnFadeInStart() override;
    void OnExit() override;
    bool OnRightHandButton() override;

    Ref<UiControl> m_DefaultEnchantButton;
    Ref<UiControl> m_SelectedSlot;
    Ref<UiControl> m_SelectedStone;
    Ref<EnchantBottomPanel> m_EnchantBottomPanel;
    Ref<UiText> m_Title;
};

} // namespace tumble
