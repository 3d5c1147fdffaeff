#pragma once

#include "core/SingleTon.h"
#include "services/WorldRankingData.h"
#include "ui/UIManager.h"
#include "world/events/GameEvent.h"
#include <array>
#include <optional>

namespace tumble {

class CharStatusBase;
class CommonPopup;
class DataLoadMenu;
class EnchantBottomPanel;
class EnchantSystemBase;
class EventObject;
class GuageBar;
class InputTextControlBase;
class Inventory;
class ItemBase;
class Library;
struct LibraryData;
class LibraryRecordUI;
class LocalPointControl;
class MainControlUI;
class MemberHireShopMenu;
class NpcInventory;
class SettingPopup;
class ShopBase;
class ShotControlUI;
class SkillBase;
class SkillsInfo;
class SkillsTrainShop;
class Sprite;
class StatUpControl;
class StoryBox;
class TitleControl;
class TitleDescriptControl;
class UiButton;
class WayPointPopup;
class WayPointsBase;
class WorldMapInputBase;
class WorldRanking;

// The game's way to its user interface. It opens and closes screens, freezing game time and holding back the
// player's input around them, knows which screens are open, and places and finds the pieces of the HUD.
class UiObjectUtility : public SingleTon<UiObjectUtility> {
public:
    // How long a notice fades in, stays and fades out, in fiftieths of a second.
    using NoticeTimes = std::array<float, 3>;

    // Opening and closing

    // The screen is still fading in when this returns. Absent when its template is missing.
    template <class T>
    Ref<T> OpenUI(std::string_view aUIPath, bool aFreezeTimeScale)
    {
        const Ref<T> lScreen = UIManager::Instance().Push<T>(aUIPath);
        if (lScreen) {
            SuspendPlay(aFreezeTimeScale);
        }
        return lScreen;
    }
    // All three close the top screen, unless it is fading out already. Only the first plays a sound.
    void CloseLastUI(const CallbackParams& aParams = {});
    void CloseLastUI(VoidTypeParams aCloseCompleteCallback, CallbackParams aParams);
    // Here it is the nearest T that must not be fading.
    template <class T>
    void CloseLastUI(const CallbackParams& aParams = {})
    {
        CloseUnlessFading(UIManager::Instance().GetUIBase<T>(), {}, aParams);
    }
    // At the end of the frame in which a screen left the stack.
    void OnUiExitEnd();
    bool IsGameUiOn() const;

    // Popups. The event is posted, with its strings, when the player agrees.

    void OpenYesOrNoPopup(std::string_view aDesc, std::string_view aOkText, std::string_view aNoText, eEVENT aEvent,
                          bool aIsInput, EventStrings aArrayEventString, bool aFreeze, VoidType aOkMethod = {},
                          VoidType aNoMethod = {});
    void OpenOkPopup(std::string_view aDesc, std::string_view aOkText, eEVENT aEvent, bool aIsInput,
                     EventStrings aArrayEventString, bool aFreeze);
    void OpenOkPopup(std::string_view aDesc, std::string_view aOkText, VoidType aOkMethod, bool aIsInput,
                     EventStrings aArrayEventString, bool aFreeze);
    // Still there after the popup has closed.
    std::string GetCommonPopupInputText() const;

    // Screens

    void OpenStatUpPopup();
    void OpenSkillsInfoUI();
    void OpenTrainerSkillsInfoUI(const std::vector<int>& alistTeachersSkillShopIndex);
    void OpenMemberHireUI();
    void OpenInputTextControl();
    void OpenRandomizeItem();
    void OpenCharEdit();
    void OpenTutorialHelp();
    void OpenEnchantMenu();
    void OpenWayPointPopup();
    void OpenWayPointPopupInWorldMap(const std::string& aLocalName);
    void OpenLibrary();
    // A sign-in that the services were too busy for is tried again first.
    void OpenWorldRanking();
    void OpenSettingPopup(bool aFreeze);
    void OpenCharStatusPopup();
    // Without a list, the goods are those of the current event object.
    void OpenShopPopup(const std::optional<std::vector<int>>& aListHavingItemIndex = {});

    // aTalker is the event object whose talk this is. Only then does closing the box move that talk on.
    void OpenStoryBox(std::string_view aString, std::string_view aName, std::string_view aNameRichTextColor,
                      int aFontSize, Ref<EventObject> aTalker = {});
    // Answers whether that closed the box.
    bool NextStoryBox() const;
    void CloseStoryBox() const;
    void OpenLibraryBook(std::shared_ptr<LibraryData> aLibData, std::string_view aString, std::string_view aName,
                         std::string_view aNameRichTextColor, int aFontSize);

    void InitLoadingUI();
    void OpenLoadingUI() const;
    void CloseLoadingUI() const;

    // Pieces of the screens

    Ref<Inventory> GetCharStatusInventory() const;
    Ref<Inventory> GetEnchantModeInventory() const;
    Ref<NpcInventory> GetShopNPCInventory() const;
    Ref<Inventory> GetShopPlayerInventory() const;
    Ref<StoryBox> GetStroyBox() const { return mCurrentStoryBox; }
    Ref<CommonPopup> GetCommonPopup() const { return mCurrentCommonPopup; }
    Ref<WayPointPopup> GetWayPointPopup() const;
    Ref<SkillsInfo> GetSkillsInfoUI() const;
    bool IsOpenedCharStatusBase() const;
    Ref<EnchantBottomPanel> GetEnchantModeBottomPanel() const;
    Ref<StatUpControl> GetStatUpMenu() const;

    // The console. Its log is never shown.

    void ClearInputTextControl();
    void ToggleLogprinter() {}
    void ToggleLog() {}
    void OpenInputText() {}
    void OpenInputTextClear() {}

    // Placing things under the scene's "BuiltInUIRoot"

    Ref<Entity> BatchUIRoot(Ref<Entity> aObject, Vec2 aVector, Vec3 aScale, Vec3 aAngle, Vec2 aSizeDelta);
    // Without a template at aPath, the scene's own object of that name is placed.
    Ref<Entity> SetGameUIButtons(std::string_view aName, std::string_view aPath, VoidType aCall, Vec2 aVector,
                                 bool aActive);
    void SetGameUIButtons(Ref<Entity> aObject, VoidType aCall, Vec2 aVector, bool aActive);
    void SetButtonFun(std::string_view aButtonName, VoidType aCall);
    void SetButtonFun(Ref<UiButton> aButton, VoidType aCall);
    void SetSectMark();
    void SetGamePadAnalogStick(bool aOn);
    // The alpha of aColor is not used. The event is posted when the notice has faded out.
    Ref<Entity> OpenNoticeMessage(Color aColor, int aSize, std::string_view aStrMessage, Vec2 aVector,
                                  AssetRef<Sprite> aSprite, const NoticeTimes& aTimes, eEVENT aEvent = eEVENT::NONE,
                                  EventStrings aArrayStrEvent = {}, bool aBestPit = false);

    // The HUD

    // Shows or hides the buttons around the edge.
    void SetUIshow(bool aShow);
    void SetHandIcon();
    void SetArrowEquip(bool aOn) const;
    void SetTwoHandEquip(bool aOn) const;
    Ref<MainControlUI> GetMainUIControl();
    Ref<ShotControlUI> GetShotControlUI();
    void SetHandIconImage(const ItemBase& aItem, bool aLeftImage);
    // Null for no skill.
    void SetSkillIconImage(const SkillBase* aSkill);

    void InitializeGuageBar();
    Ref<GuageBar> GetHPBar() const;
    Ref<GuageBar> GetMPBar() const;
    Ref<GuageBar> GetStaminaBar() const;
    Ref<GuageBar> GetEnemyHpBar() const;
    void SetActiveEnemyHpBar(bool aOn) const;
    bool GetActiveEnemyHpBar() const { return mEnemyHpBar && mEnemyHpBar->IsActiveSelf(); }

    // Links a grid's cells for the arrow keys. aParams holds the cells' parent as a Ref<Entity>, then the numbers
    // of columns and rows, then any buttons as Ref<Entity>.
    void SetSlotsNavigation(const CallbackParams& aParams);
    void SetButtonNavigation(Entity& aSlotContentLayer, const CallbackParams& aParams);

    void AddWorldMapPoint(Ref<LocalPointControl> aLocalPointControl);
    Ref<LocalPointControl> GetWorldMapPoint(int aIndex) const;
    static std::string GetTimeText(float aTotalSec);

    // The open screens. A closed screen is not destroyed, so those that nobody clears stay set.

    Ref<CommonPopup> mCurrentCommonPopup;
    Ref<StatUpControl> mCurrentStatUpControl;
    Ref<SkillsInfo> mCurrnetSkillsInfo;
    Ref<SkillsTrainShop> mCurrentSkillTrainerBase;
    Ref<MemberHireShopMenu> mCurrentMemberHireShopMenu;
    Ref<InputTextControlBase> mInputTextControlBase;
    Ref<InputTextControlBase> mCurrentInputTextControl;
    Ref<EnchantSystemBase> mCurrentEnchantSystemBase;
    Ref<WayPointsBase> mCurrentWayPointBase;
    Ref<SettingPopup> mCurrentSettingPopup;
    Ref<CharStatusBase> mCurrentPlayerCharStatusBase;
    Ref<ShopBase> mCurrentShopBase;
    Ref<StoryBox> mCurrentStoryBox;
    Ref<LibraryRecordUI> mCurrentLibraryRecordUI;
    Ref<Library> mCurrentLibrary;
    Ref<DataLoadMenu> mCurrentDataLoadMenu;
    Ref<WorldRanking> mWorldRanking;
    Ref<TitleControl> mTitleControl;
    Ref<TitleDescriptControl> mTitleDescriptControl;
    Ref<WorldMapInputBase> mWorldMapInputBase;
    Ref<Entity> mCurrentLoadingUI;
    Ref<Entity> mMySkillInfoBase;

    // The HUD's objects, most of them set by the scene that makes them.

    Ref<Entity> mMainControlUI;
    Ref<MainControlUI> mMainUIControl;
    Ref<ShotControlUI> mShotControlUI;
    Ref<Entity> mHelpButton;
    Ref<Entity> mSettingButton;
    Ref<Entity> mRankingButton;
    Ref<Entity> mLoginbutton;
    Ref<Entity> mCharStatusButton;
    Ref<Entity> mShopButton;
    Ref<Entity> mADButton;
    Ref<Entity> mLibraryButton;
    Ref<Entity> mChangeAppearanceButton;
    Ref<Entity> mPerfectShockButton;
    Ref<Entity> mStatUpButton;
    Ref<Entity> mTimeUI;
    Ref<Entity> mItemNoticeObject;
    Ref<Entity> mJoyStickController;
    Ref<Entity> mSectMark;
    Ref<Entity> mHpBar;
    Ref<Entity> mMpBar;
    Ref<Entity> mStaminaBar;
    Ref<Entity> mEnemyHpBar;
    Ref<Entity> mDebugTextPanel;

    std::vector<Ref<LocalPointControl>> mListWorldMapPoint;
    std::vector<WorldRankingData> mListWorldRankingData;
    std::array<Ref<UiControl>, 4> mTitleButtons;

private:
    void OpenWorldRankingIfSignedIn();
    void OnFrame() override;

    static void SuspendPlay(bool aFreezeTimeScale);
    static void CloseUnlessFading(Ref<UIBase> aGate, VoidTypeParams aCloseCompleteCallback, CallbackParams aParams);
    Ref<CommonPopup> OpenCommonPopup(bool aFreeze);
    void OpenWayPoints(bool aWorldMap, const std::string& aLocalName);
};

} // namespace tumble
