#pragma once

#include "ui/UIBase.h"

namespace tumble {

class UiText;

// The title menu. It starts or continues the game in slot 0, and opens the settings, the library and the ranking.
class TitleControl : public UIBase {
public:
    static void Describe(TypeBuilder<TitleControl>& aType);

    void SetTitleText();

    void GAME_START();
    // A new game by way of the creation scene, offered while there is no save.
    void GAME_CREATE();
    void GAME_SETTING();
    void GAME_LIBRARY();
    void GAME_RANKING();
    void GAME_EXIT();

    void OnFadeInStart() override;
    void OnExit() override;
    void OnReflesh() override { SetTitleText(); }
    bool OnEnterButton() override;
    bool OnLeftHandButton() override { return OnEnterButton(); }
    bool OnRightHandButton() override { return true; }
    bool OnBackButton() override { return true; }
    bool OnDirButton() override { return true; }

private:
    Ref<UiText> mTextGameStart;
    Ref<Entity> mCreateButton;
    bool mIsContinueMode = false;
};

} // namespace tumble
