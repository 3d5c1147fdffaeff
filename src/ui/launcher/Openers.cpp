/*
 * Opens the game's screens and popups, hands them their data, and closes the topmost one. Most
 * openers go through OpenUI and keep the screen in a member, which several of them test to avoid
 * opening a second copy and which other functions use later to reach the screen. SuspendPlay and
 * OnUiExitEnd are the two ends of a pause: one freezes time and blocks input, the other lifts both
 * once no screen needs them. The story box functions work in sequence on the box that OpenStoryBox
 * has stored.
 */
#include "ui/UiObjectUtility.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonGameEngine.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/audio/FxManager.h"
#include "core/audio/MusicManager.h"
#include "data/ConstStringsManager.h"
#include "menus/character/CharEdit.h"
#include "menus/character/MemberHireShopMenu.h"
#include "menus/character/StatUpControl.h"
#include "menus/items/EnchantSystemBase.h"
#include "menus/items/NpcInventory.h"
#include "menus/items/ShopBase.h"
#include "menus/library/Library.h"
#include "menus/library/LibraryRecordUI.h"
#include "menus/rewards/RandomizeItemPopup.h"
#include "menus/skills/SkillsTrainShop.h"
#include "platform/base/Strings.h"
#include "platform/objects/Scenes.h"
#include "services/GPGSUtility.h"
#include "services/WorldRanking.h"
#include "ui/dialogs/CommonPopup.h"
#include "ui/dialogs/InputTextControlBase.h"
#include "ui/screens/SettingPopup.h"
#include "ui/screens/TutorialHelp.h"
#include "ui/travel/WayPointsBase.h"
#include "world/events/EventObject.h"
#include "world/events/EventUtility.h"

namespace tumble {

namespace {

Ref<PlayerBase> GetPlayer()
{
    return CommonObjectUtility::Instance().GetPlayerBase();
}

// Both OpenOkPopup overloads log through this before they try to open anything, so the text is on
// record even if the popup fails to load. aAnswer describes what the OK button leads to.
void TraceOkPopup(std::string_view aDesc, std::string_view aOkText, std::string_view aAnswer)
{
    LogManager::PushString("### OpenOkPopup");
    LogManager::PushString(Format("### aDesc : {0}", aDesc));
    LogManager::PushString(Format("### aOkText : {0}", aOkText));
    LogManager::PushString(aAnswer);
}

} // namespace

void UiObjectUtility::SuspendPlay(bool aFreezeTimeScale)
{
    // The time scale changes at once, but the input block waits until the frame is over. Input is
    // blocked even when time is left running.
    if (aFreezeTimeScale) {
        Time::SetScale(GlobalStatic::FREEZE_TIME_SCALE);
    }
    CommonGameEngine::Instance().CallAfterFrame([] { CommonGameEngine::Instance().InputBreakOn(); });
}

void UiObjectUtility::CloseLastUI(const CallbackParams& aParams)
{
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::UI_BUTTON_OK);
    // The empty first argument picks the overload with a completion callback, so this version
    // closes with a click sound and has nothing to run afterwards.
    CloseLastUI({}, aParams);
}

void UiObjectUtility::CloseLastUI(VoidTypeParams aCloseCompleteCallback, CallbackParams aParams)
{
    CloseUnlessFading(UIManager::Instance().GetLastUIBase(), std::move(aCloseCompleteCallback), std::move(aParams));
}

void UiObjectUtility::CloseUnlessFading(Ref<UIBase> aGate, VoidTypeParams aCloseCompleteCallback,
                                        CallbackParams aParams)
{
    // With no gate there is nothing to wait for, and Pop is called. While the gate is still
    // fading, the request is dropped and not queued, so Pop never receives the callback and the
    // caller has to ask again.
    if (!aGate || aGate->IsFullyShown()) {
        UIManager::Instance().Pop(false, std::move(aCloseCompleteCallback), std::move(aParams));
    }
}

// A screen that is still fading in counts as open here. Otherwise the next line of a talk, which opens as the last
// one leaves, would run with game time going and the player's keys live.
void UiObjectUtility::OnUiExitEnd()
{
    CommonGameEngine& lEngine = CommonGameEngine::Instance();
    // Outside INGAME the time scale returns to normal in any case. During INGAME it does so only
    // when no screen is left and none is opening. If one of two stacked screens closes, the
    // remaining one keeps time frozen.
    if (lEngine.mGameState != eGAME_STATE::INGAME || (!IsGameUiOn() && !UIManager::Instance().IsOpening())) {
        Time::SetScale(GlobalStatic::NORMAL_TIME_SCALE);
    }
    // The test is made again when the frame is over, because a screen may have begun to open in
    // the meantime. In that case input stays blocked.
    lEngine.CallAfterFrame([] {
        if (!UIManager::Instance().IsOpening()) {
            CommonGameEngine::Instance().InputBreakOff();
        }
    });
}

bool UiObjectUtility::IsGameUiOn() const
{
    return bool(UIManager::Instance().GetLastUIBase());
}

// Popups

Ref<CommonPopup> UiObjectUtility::OpenCommonPopup(bool aFreeze)
{
    // The member is replaced on each call, so GetCommonPopupInputText reads from the popup that
    // was opened last.
    mCurrentCommonPopup = OpenUI<CommonPopup>(GlobalStatic::UI_COMMON_POPUP, aFreeze);
    return mCurrentCommonPopup;
}

void UiObjectUtility::OpenYesOrNoPopup(std::string_view aDesc, std::string_view aOkText, std::string_view aNoText,
                                       eEVENT aEvent, bool aIsInput, EventStrings aArrayEventString, bool aFreeze,
                                       VoidType aOkMethod, VoidType aNoMethod)
{
    // If the popup cannot be opened, neither method is called and the event is not passed on.
    if (const Ref<CommonPopup> lPopup = OpenCommonPopup(aFreeze)) {
        lPopup->OpenYesOrNoPopup(aDesc, aOkText, aNoText, aEvent, aIsInput, std::move(aArrayEventString),
                                 std::move(aOkMethod), std::move(aNoMethod));
    }
}

void UiObjectUtility::OpenOkPopup(std::string_view aDesc, std::string_view aOkText, eEVENT aEvent, bool aIsInput,
                                  EventStrings aArrayEventString, bool aFreeze)
{
    TraceOkPopup(aDesc, aOkText, Format("### aEvent : {0}", EnumName(aEvent)));
    if (const Ref<CommonPopup> lPopup = OpenCommonPopup(aFreeze)) {
        lPopup->OpenOkPopup(aDesc, aOkText, aEvent, aIsInput, std::move(aArrayEventString));
    }
}

void UiObjectUtility::OpenOkPopup(std::string_view aDesc, std::string_view aOkText, VoidType aOkMethod, bool aIsInput,
                                  EventStrings aArrayEventString, bool aFreeze)
{
    // The type name has to be read here, before the function is moved into the popup. An empty
    // function reports the type void.
    TraceOkPopup(aDesc, aOkText, Format("### aOkMethod : {0}", aOkMethod.target_type().name()));
    if (const Ref<CommonPopup> lPopup = OpenCommonPopup(aFreeze)) {
        lPopup->OpenOkPopup(aDesc, aOkText, std::move(aOkMethod), aIsInput, std::move(aArrayEventString));
    }
}

// Screens

void UiObjectUtility::OpenStatUpPopup()
{
    // A second call while the screen is still held does nothing, so repeated clicks do not stack
    // copies.
    if (!mCurrentStatUpControl) {
        mCurrentStatUpControl = OpenUI<StatUpControl>(GlobalStatic::UI_STATUP_UP_POPUP_BASE, true);
    }
}

void UiObjectUtility::OpenSkillsInfoUI()
{
    if (!mCurrnetSkillsInfo) {
        mCurrnetSkillsInfo = OpenUI<SkillsInfo>(GlobalStatic::UI_SKILLS_INFO_BASE, true);
    }
    // This runs even when the screen was already open, so the user is set to the current player on
    // each call.
    if (mCurrnetSkillsInfo) {
        mCurrnetSkillsInfo->m_UsingObject = GetPlayer();
    }
}

void UiObjectUtility::OpenTrainerSkillsInfoUI(const std::vector<int>& alistTeachersSkillShopIndex)
{
    // While a trainer screen is held, the call is ignored together with its list, and the open
    // screen keeps the skills it was given.
    if (mCurrentSkillTrainerBase) {
        return;
    }
    mCurrentSkillTrainerBase = OpenUI<SkillsTrainShop>(GlobalStatic::UI_SKILLS_TRAINER_BASE, true);
    if (mCurrentSkillTrainerBase) {
        mCurrentSkillTrainerBase->m_UsingObject = GetPlayer();
        mCurrentSkillTrainerBase->m_listTeachersSkillShopIndex = alistTeachersSkillShopIndex;
        // The user and the skill list are assigned first so that both are in place when the slots
        // are set up.
        mCurrentSkillTrainerBase->SlotsSetup();
    }
}

void UiObjectUtility::OpenMemberHireUI()
{
    if (!mCurrentMemberHireShopMenu) {
        mCurrentMemberHireShopMenu = OpenUI<MemberHireShopMenu>(GlobalStatic::UI_MEMBER_HIRE_SHOP_MENU_BASE, true);
    }
}

void UiObjectUtility::OpenInputTextControl()
{
    mInputTextControlBase = OpenUI<InputTextControlBase>(GlobalStatic::UI_INPUT_TEXT_CONTROL, false);
    if (mInputTextControlBase) {
        // Reserves DO_CHEAT as the event for this input box. It is set again on each opening,
        // because each call stores a newly opened box.
        mInputTextControlBase->SetReserveEvent(eEVENT::DO_CHEAT);
    }
}

void UiObjectUtility::OpenRandomizeItem()
{
    OpenUI<RandomizeItemPopup>(GlobalStatic::UI_RANDOMIZE_ITEM_LOOTING_POPUP, false);
}

void UiObjectUtility::OpenCharEdit()
{
    OpenUI<CharEdit>("CharEditPanel", true);
}

void UiObjectUtility::OpenTutorialHelp()
{
    OpenUI<TutorialHelp>("TutorialHelp", true);
}

void UiObjectUtility::OpenEnchantMenu()
{
    if (mCurrentEnchantSystemBase) {
        return;
    }
    mCurrentEnchantSystemBase = OpenUI<EnchantSystemBase>(GlobalStatic::UI_ENCHANT_MENU_BASE, true);
    // The player's item list is brought up to date before the inventory is initialised from the
    // player, and the refresh comes last. Without a player the menu still opens, but its inventory
    // is not initialised.
    if (const Ref<PlayerBase> lPlayer = GetPlayer(); lPlayer && mCurrentEnchantSystemBase) {
        lPlayer->SetSaveDataToItemList();
        mCurrentEnchantSystemBase->InitInventory(lPlayer);
        mCurrentEnchantSystemBase->GetMyInventory()->Refresh();
    }
}

void UiObjectUtility::OpenWayPoints(bool aWorldMap, const std::string& aLocalName)
{
    // Both way point openers end here and share one screen. While it is held, a call for the other
    // mode is ignored and does not switch it over.
    if (mCurrentWayPointBase) {
        return;
    }
    mCurrentWayPointBase = OpenUI<WayPointsBase>(GlobalStatic::UI_WAY_POINTS_BASE, true);
    if (mCurrentWayPointBase) {
        mCurrentWayPointBase->Init(aWorldMap, aLocalName);
    }
}

void UiObjectUtility::OpenWayPointPopup()
{
    OpenWayPoints(false, Scenes::GetActiveName());
}

void UiObjectUtility::OpenWayPointPopupInWorldMap(const std::string& aLocalName)
{
    OpenWayPoints(true, aLocalName);
}

void UiObjectUtility::OpenLibrary()
{
    OpenUI<Library>(GlobalStatic::UI_LIBRARY, true);
}

void UiObjectUtility::OpenWorldRanking()
{
    GPGSUtility& lServices = GPGSUtility::Instance();
    // There are three cases. A player who is signed in goes straight to the ranking. One whose
    // login is still waiting gets a retry and the ranking or the reason afterwards. Anyone else is
    // told the reason at once.
    if (!lServices.IsLogin() && lServices.IsLoginWaiting()) {
        // Under the loading panel, which the answer takes away.
        CommonGameEngine::Instance().SetLoading(true);
        // The answer calls the shared check instead of opening the ranking directly, so a failed
        // retry ends in the popup and does not start another attempt. The callback holds this
        // object by pointer, which must therefore still exist when the answer arrives.
        lServices.RetryLogin([this] {
            CommonGameEngine::Instance().SetLoading(false);
            OpenWorldRankingIfSignedIn();
        });
        return;
    }
    OpenWorldRankingIfSignedIn();
}

void UiObjectUtility::OpenWorldRankingIfSignedIn()
{
    if (GPGSUtility::Instance().IsLogin()) {
        OpenUI<WorldRanking>(GlobalStatic::UI_WORLD_RANKING, true);
    } else {
        OpenOkPopup(GPGSUtility::Instance().WhyNotSignedIn(), ConstString("OK"), eEVENT::NONE, false, {}, false);
    }
}

void UiObjectUtility::OpenSettingPopup(bool aFreeze)
{
    // aFreeze counts only for the call that really opens the popup.
    if (!mCurrentSettingPopup) {
        mCurrentSettingPopup = OpenUI<SettingPopup>(GlobalStatic::UI_SETTING_POPUP, aFreeze);
    }
}

void UiObjectUtility::OpenCharStatusPopup()
{
    mCurrentPlayerCharStatusBase = OpenUI<CharStatusBase>(GlobalStatic::UI_CHAR_STATUS_BASE, true);
}

void UiObjectUtility::OpenShopPopup(const std::optional<std::vector<int>>& aListHavingItemIndex)
{
    mCurrentShopBase = OpenUI<ShopBase>(GlobalStatic::UI_SHOP_BASE, true);
    if (!mCurrentShopBase) {
        return;
    }
    // The seller is the event object in progress, and there may be none. The goods then have no
    // owner, and without a list from the caller the shop has nothing to sell.
    const Ref<EventObject> lSeller = EventUtility::Instance().mCurrentEventObject;
    NpcInventory& lGoods = *mCurrentShopBase->mNpcInventory;
    lGoods.mUsingObject = lSeller ? lSeller->GetEntity().GetComponentAbove<CharacterObject>() : nullptr;
    // A list from the caller wins over the seller's own, even when it is empty. Given {5, 7}, the
    // shop adds just those two items. Given no list at all, it adds what the seller holds.
    lGoods.AddNpcItems(aListHavingItemIndex.value_or(lSeller ? lSeller->m_listHavingItemIndex : std::vector<int>()));
    lGoods.SetUpInventoryObject();

    if (const Ref<PlayerBase> lPlayer = GetPlayer()) {
        Inventory& lBag = *mCurrentShopBase->mPlayerInventory;
        // The saved items are brought into the list before the bag is set up and refreshed, so
        // that the bag shows the player's current belongings.
        lPlayer->SetSaveDataToItemList();
        lBag.mUsingObject = lPlayer;
        lBag.SetUpInventoryObject();
        lBag.Refresh();
    }
    MusicManager::Instance().BGMPlay("Game/Sound/music/shop");
}

// The story box

void UiObjectUtility::OpenStoryBox(std::string_view aString, std::string_view aName,
                                   std::string_view aNameRichTextColor, int aFontSize, Ref<EventObject> aTalker)
{
    // The box is kept because NextStoryBox and CloseStoryBox act on it. Until it has been opened,
    // both only log a message.
    mCurrentStoryBox = OpenUI<StoryBox>(GlobalStatic::UI_STROYBOX_BASE, true);
    if (!mCurrentStoryBox) {
        LogManager::PushString("StoryBoxBaseWas Not Loaded!");
        return;
    }
    mCurrentStoryBox->StartStoryBox(aString, aName, aNameRichTextColor, aFontSize, aTalker);
}

bool UiObjectUtility::NextStoryBox() const
{
    if (!mCurrentStoryBox) {
        LogManager::PushString("StoryBoxBase Was Not Loaded!");
        return false;
    }
    // The result is the box's own answer. Without a box it is false.
    return mCurrentStoryBox->NextStoryBox();
}

void UiObjectUtility::CloseStoryBox() const
{
    if (!mCurrentStoryBox) {
        LogManager::PushString("StoryBoxBase Was Not Loaded!");
        return;
    }
    mCurrentStoryBox->CloseStoryBox();
}

void UiObjectUtility::OpenLibraryBook(std::shared_ptr<LibraryData> aLibData, std::string_view aString,
                                      std::string_view aName, std::string_view aNameRichTextColor, int aFontSize)
{
    mCurrentLibraryRecordUI = OpenUI<LibraryRecordUI>(GlobalStatic::UI_LIBRARY_RECORD, true);
    if (!mCurrentLibraryRecordUI) {
        LogManager::PushString("Library/LibraryRecordUIWas Not Loaded!");
        return;
    }
    // The record is handed over before the text starts, so that it is already in place when
    // StartStoryBox runs.
    mCurrentLibraryRecordUI->SetLibraryData(std::move(aLibData));
    mCurrentLibraryRecordUI->StartStoryBox(aString, aName, aNameRichTextColor, aFontSize);
}

} // namespace tumble
