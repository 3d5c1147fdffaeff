#pragma once

#include "ui/UIBase.h"

namespace tumble {

class Sprite;
class UiButton;
class UiImage;
class UiText;

// Pages of pictures with captions that explain the game. The save remembers that they have been opened.
class TutorialHelp : public UIBase {
public:
    static void Describe(TypeBuilder<TutorialHelp>& aType);

    void DoPrevious();
    void DoNext();

    void OnFadeInStart() override;
    void OnReflesh() override;
    void OnExit() override;

private:
    int GetPageCount() const { return int(mHelpSprites.size()); }

    std::vector<AssetRef<Sprite>> mHelpSprites;
    std::vector<std::string> mCaptions;
    int mIndex = 0;
    Ref<UiImage> mMainPage;
    Ref<UiText> mMainCaption;
    Ref<UiText> mPageNumber;
    Ref<UiButton> mPrevious;
    Ref<UiButton> mNext;
};

} // namespace tumble
