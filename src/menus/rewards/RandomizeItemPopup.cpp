/*
 * Counts down over a rolling column and then gives way to the prize popup. OnFadeInStart resets
 * the number and starts the roll, OnEnter lets the count run, and OnUpdate lowers it until
 * OnComplete closes the screen and queues OnItemLoot. The prize is drawn only there, so neither
 * the roll nor the number affects it.
 */
#include "menus/rewards/RandomizeItemPopup.h"

#include "core/CommonGameEngine.h"
#include "core/GlobalStatic.h"
#include "core/audio/FxManager.h"
#include "data/items/RandomizeItemManager.h"
#include "menus/rewards/ItemLootingPopupBase.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

namespace {

// The column rolls from this far below its place to this far above, where it looks the same again.
constexpr float kReelTravel = 86;

} // namespace

void RandomizeItemPopup::Describe(TypeBuilder<RandomizeItemPopup>& aType)
{
    aType.Base<UIBase>()
        .Field("mQuestionsParents", &RandomizeItemPopup::mQuestionsParents)
        .Field("mCountDownText", &RandomizeItemPopup::mCountDownText);
}

void RandomizeItemPopup::OnFadeInStart()
{
    UIBase::OnFadeInStart();
    // Truncating 5.99 shows 5 at once. The count ends at 1 or below, so the numbers 5 to 1 appear
    // over about 4.99 seconds.
    mCountValue = MAX_COUNT_DOWN_VALUE;
    mIsCounting = false;
    mCountDownText->SetText(ToText(TruncateToInt(mCountValue)));
    const auto lRoll = [lColumn = mQuestionsParents](Vec2 aAt) { lColumn->SetAnchoredPosition(aAt); };
    mVerticalReel = Tween::Start(*mQuestionsParents, {0, -kReelTravel}, {0, kReelTravel}, 0.75F, lRoll,
                                 {.ease = Ease::Linear, .loop = true});
}

void RandomizeItemPopup::OnEnter()
{
    UIBase::OnEnter();
    mIsCounting = true;
    StartRoutine(ReelOnce());
}

// Ends when the closed screen is switched off.
Routine RandomizeItemPopup::ReelOnce()
{
    while (true) {
        FxManager::Instance().FxPlay(eFX_SOUND_CLIP::REEL_ONCE);
        co_await RealSeconds{0.2F};
    }
}

void RandomizeItemPopup::OnUpdate()
{
    UIBase::OnUpdate();
    if (!mIsCounting) {
        return;
    }
    // Comparing the texts lets the sound play only when the whole number changes. The first 5 is
    // silent, as OnFadeInStart has already written it.
    if (const std::string lNumber = ToText(TruncateToInt(mCountValue)); lNumber != mCountDownText->GetText()) {
        FxManager::Instance().FxPlay(eFX_SOUND_CLIP::COUNT_DOWN);
        mCountDownText->SetText(lNumber);
    }
    mCountValue -= Time::Delta();
    if (mCountValue <= 1) {
        // Cleared first, so that a later update can't complete the countdown a second time.
        mIsCounting = false;
        OnComplete();
    }
}

void RandomizeItemPopup::OnComplete()
{
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::BELL);
    UiObjectUtility::Instance().CloseLastUI();
    // Runs after this popup has been told to close; being static, OnItemLoot needs nothing from
    // it.
    CommonGameEngine::Instance().CallAfterFrame(OnItemLoot);
}

void RandomizeItemPopup::OnItemLoot()
{
    const auto lPopup =
        UiObjectUtility::Instance().OpenUI<ItemLootingPopupBase>(GlobalStatic::UI_ITEM_LOOTING_POPUP, true);
    const ItemRandomizeData lPrize = RandomizeItemManager::Instance().GetRandomizeItem(0);
    if (lPrize.mRandomizeLootingType == eRANDOMIZE_LOOTING_TYPE::GOLD) {
        // mLootingValue has two meanings: the sum for gold, the item index for anything else.
        lPopup->SetupGoldPopup(lPrize.mLootingValue);
    } else {
        lPopup->SetupItemPopup(lPrize.mLootingValue, lPrize.mCount);
    }
}

void RandomizeItemPopup::OnExit()
{
    UIBase::OnExit();
    ReelReset();
}

void RandomizeItemPopup::ReelReset()
{
    // The roll is stopped before the column is put back, or it could move the column again. The
    // resting place is where the roll begins.
    mVerticalReel.Stop();
    mQuestionsParents->SetAnchoredPosition({0, -kReelTravel});
}

} // namespace tumble
