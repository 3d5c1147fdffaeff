#pragma once

#include "data/people/CharacterNumbers.h"
#include "menus/character/LooksScreen.h"

namespace tumble {

// The screen that changes the player's looks. They reach the player, and cost an appearance item if one is carried,
// only on confirming.
class CharEdit : public LooksScreen {
public:
    static void Describe(TypeBuilder<CharEdit>& aType);

    void AllClearBody();
    void OpenConfirmPopup();
    void Confirm();
    void ConfirmCancel();
    // Closes the screen, after the popup that lies over it if there is one.
    void Close();

    void OnFadeInStart() override;
    void OnReflesh() override;
    void OnUpdate() override;
    void OnExit() override;
    bool OnRightHandButton() override;
    bool OnEnterButton() override;

    Ref<UiText> m_NameText;
    // What the preview wears when the screen opens.
    EquipmentNumbers m_nPreviewEquipments{};

private:
    bool m_bClosing = false;
};

} // namespace tumble
