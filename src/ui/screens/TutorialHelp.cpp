/*
 * Shows the help pages one at a time, each a picture with its caption and page number. The
 * captions are fetched when the screen fades in; DoPrevious and DoNext then move the index within
 * the pages and redraw through OnReflesh.
 */
#include "ui/screens/TutorialHelp.h"

#include "data/ConstStringsManager.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Sprite.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiButton.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

void TutorialHelp::Describe(TypeBuilder<TutorialHelp>& aType)
{
    aType.Base<UIBase>()
        .Field("mHelpSprites", &TutorialHelp::mHelpSprites)
        .Field("mMainPage", &TutorialHelp::mMainPage)
        .Field("mMainCaption", &TutorialHelp::mMainCaption)
        .Field("mPageNumber", &TutorialHelp::mPageNumber)
        .Field("mPrevious", &TutorialHelp::mPrevious)
        .Field("mNext", &TutorialHelp::mNext)
        .Method("DoPrevious", &TutorialHelp::DoPrevious)
        .Method("DoNext", &TutorialHelp::DoNext);
}

void TutorialHelp::OnFadeInStart()
{
    UIBase::OnFadeInStart();
    mCaptions.clear();
    for (int i = 0; i < GetPageCount(); ++i) {
        // D2 pads to two digits, so page 0 uses Help_00. One caption is made for each sprite,
        // which lets a single index serve both lists.
        mCaptions.push_back(ConstString(Format("Help_{0:D2}", i)));
    }
    mIndex = 0;
    OnReflesh();

    // Before the first game there is no character to save, and a file would turn "begin" into "continue".
    PlayerDataManager& lData = PlayerDataManager::Instance();
    // The exchange sets the flag and returns its old value, so only the first opening can lead to
    // a save.
    if (!std::exchange(lData.GetCurrentSaveData().mIsTutorialOpen, true) && lData.IsExistSaveData()) {
        lData.SavePlayData();
    }
}

void TutorialHelp::OnReflesh()
{
    // Throws when there are no sprites, so the template must supply at least one page.
    mMainPage->SetSprite(mHelpSprites.at(mIndex));
    mMainCaption->SetText(mCaptions.at(mIndex));
    mPageNumber->SetText(Format("{0} / {1}", mIndex + 1, GetPageCount()));
    mPrevious->GetEntity().SetActive(mIndex > 0);
    // With three pages, next is shown at index 0 and 1 and hidden at 2.
    mNext->GetEntity().SetActive(mIndex == 0 || mIndex < GetPageCount() - 1);
}

void TutorialHelp::DoPrevious()
{
    mIndex = std::max(mIndex - 1, 0);
    OnReflesh();
}

void TutorialHelp::DoNext()
{
    mIndex = std::min(mIndex + 1, GetPageCount() - 1);
    OnReflesh();
}

// The reference goes too, or the button would come back with the rest of the HUD.
void TutorialHelp::OnExit()
{
    if (const Ref<Entity> lButton = std::exchange(UiObjectUtility::Instance().mHelpButton, nullptr)) {
        lButton->SetActive(false);
    }
}

} // namespace tumble
