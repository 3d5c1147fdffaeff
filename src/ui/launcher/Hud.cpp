/*
 * Runs the in-game overlay: it switches the menu buttons on and off, puts item and skill icons
 * into holders that are looked up by name, and links slot grids for movement by direction.
 * SetUIshow decides which buttons are visible from the player's inventory and the state of the
 * shot. The hand functions depend on SetHandIcon having stored the main control object first,
 * while the two control getters search for their object themselves and keep it. OnFrame copies the
 * collected log into the debug panel while the log is switched on.
 */
#include "ui/UiObjectUtility.h"

#include "actors/player/PlayerBase.h"
#include "combat/ball/MainControlUI.h"
#include "combat/ball/ShotControlUI.h"
#include "core/CommonGameEngine.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/graphics/GraphicsUtility.h"
#include "data/DurationText.h"
#include "data/skills/SkillBase.h"
#include "platform/base/Strings.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiButton.h"
#include "services/ADbutton.h"
#include "ui/hud/ReadyIconControl.h"

namespace tumble {

namespace {

constexpr Vec2 kIconSize{40, 40};

void Show(const Ref<Entity>& aObject, bool aShow)
{
    if (aObject) {
        aObject->SetActive(aShow);
    }
}

// Without a sprite the icon is hidden.
void SetIcon(Entity& aHolder, std::string_view aChild, AssetRef<Sprite> aSprite, const Color& aColor = colors::kWhite)
{
    // The image is looked up on a child of the holder. When the child or its UiImage is missing,
    // the child's name is logged and nothing changes.
    const Ref<UiImage> lImage = GetPart<UiImage>(aHolder.FindChild(aChild));
    if (!lImage) {
        LogManager::PushString(Format("{0} is null", aChild));
        return;
    }
    // The sprite has to be tested before the next line moves it away, because the moved-from
    // reference could no longer tell whether there was one.
    lImage->GetEntity().SetActive(bool(aSprite));
    lImage->SetSprite(std::move(aSprite));
    lImage->SetColor(aColor);
    if (const Ref<UiRect> lRect = lImage->GetComponent<UiRect>()) {
        lRect->SetSize(kIconSize);
    }
}

Ref<Entity> FindIconHolder(std::string_view aName)
{
    const Ref<Entity> lHolder = World::Find(aName);
    if (!lHolder) {
        LogManager::PushString(Format("{0} is null", aName));
    }
    return lHolder;
}

// Its object stays active, so that it goes on counting down.
void ShowAdvertButton(const Entity& aButton, bool aShow)
{
    // The advert part supplies two further pieces, its icon and its text. Without that part both
    // entries are null and the loop skips them.
    const Ref<ADbutton> lAdvert = aButton.GetComponent<ADbutton>();
    const std::array<Ref<Component>, 4> lPieces{aButton.GetComponent<UiImage>(), aButton.GetComponent<UiButton>(),
                                                lAdvert ? lAdvert->mMainIcon : nullptr,
                                                lAdvert ? lAdvert->mText : nullptr};
    for (const Ref<Component>& lPiece : lPieces) {
        if (lPiece) {
            lPiece->SetEnabled(aShow);
        }
    }
}

Ref<UiControl> FindCell(Entity& aLayer, int aX, int aY)
{
    // The cells of a grid that was just rebuilt may still stand beside their replacements.
    const std::string lName = GlobalStatic::GetSlotName(aX, aY);
    // The name alone does not settle it: a doomed cell can carry the same name as its replacement,
    // so doomed children are passed over and the first living match is taken. No match gives an
    // empty reference, which callers use to recognise the edge of the grid.
    for (const Entity* lChild : aLayer.GetChildren()) {
        if (lChild->GetName() == lName && !lChild->IsDoomed()) {
            return lChild->GetComponent<UiControl>();
        }
    }
    return {};
}

void LinkCell(UiControl& aCell, Entity& aLayer, int aX, int aY)
{
    struct Side {
        UiDirection direction;
        int x;
        int y;
    };
    // Rows count downwards, so Up is y - 1. In a grid of 3 columns and 2 rows, cell (1, 0) finds
    // (1, 1) below, (0, 0) to the left and (2, 0) to the right. The search for (1, -1) finds
    // nothing, and that side keeps the neighbour it had.
    for (const Side& lSide : {Side{UiDirection::Up, 0, -1}, Side{UiDirection::Down, 0, 1},
                              Side{UiDirection::Left, -1, 0}, Side{UiDirection::Right, 1, 0}}) {
        if (const Ref<UiControl> lNeighbour = FindCell(aLayer, aX + lSide.x, aY + lSide.y)) {
            aCell.SetNeighbour(lSide.direction, lNeighbour);
        }
    }
}

} // namespace

void UiObjectUtility::SetUIshow(bool aShow)
{
    for (const Ref<Entity>& lButton :
         {mHelpButton, mSettingButton, mRankingButton, mCharStatusButton, mShopButton, mLibraryButton}) {
        Show(lButton, aShow);
    }
    if (mADButton) {
        ShowAdvertButton(*mADButton, aShow);
    }

    // When hiding, the player is not even fetched. The null player then makes all three conditions
    // below false, so those buttons go off together with the rest.
    const Ref<PlayerBase> lPlayer = aShow ? CommonObjectUtility::Instance().GetPlayerBase() : nullptr;
    const bool lOffersItems = lPlayer && CommonGameEngine::Instance().mGameShotState == eSHOT_STATE::BEFORE_SHOT;
    // A negative slot means the player does not hold the item. Slot 0 is a valid position, hence
    // the test for >= 0.
    const auto lHolds = [&](int aItem) { return lOffersItems && lPlayer->GetInventorySlot(aItem) >= 0; };
    Show(mChangeAppearanceButton, lHolds(GlobalStatic::ITEM_INDEX_APPEARANCE_CHANGE));
    Show(mPerfectShockButton, lHolds(GlobalStatic::ITEM_INDEX_PERPECT_LINE));
    // Unlike the two item buttons, this one does not depend on the shot. With 2 points to spend it
    // stays visible after BEFORE_SHOT has passed, while the other two are hidden.
    Show(mStatUpButton, lPlayer && lPlayer->GetStatUpValue() > 0);
}

// The hands and the quick skill

void UiObjectUtility::SetHandIcon()
{
    // SetArrowEquip and SetTwoHandEquip look for their ReadyIconControl on this object, so this
    // has to run before either of them can have an effect.
    mMainControlUI = World::Find(GlobalStatic::UI_IN_GAME_MAIN_CONTROL);
}

void UiObjectUtility::SetArrowEquip(bool aOn) const
{
    if (const Ref<ReadyIconControl> lIcon = GetPart<ReadyIconControl>(mMainControlUI)) {
        lIcon->SetArrowEquip(aOn);
    }
}

void UiObjectUtility::SetTwoHandEquip(bool aOn) const
{
    if (const Ref<ReadyIconControl> lIcon = GetPart<ReadyIconControl>(mMainControlUI)) {
        lIcon->SetTwoHandEquip(aOn);
    }
}

Ref<MainControlUI> UiObjectUtility::GetMainUIControl()
{
    // The search by name is made only while the reference is empty. A failed search is not
    // remembered, so the next call tries again.
    if (!mMainUIControl) {
        mMainUIControl = GetPart<MainControlUI>(World::Find(GlobalStatic::UI_IN_GAME_MAIN_CONTROL));
    }
    return mMainUIControl;
}

Ref<ShotControlUI> UiObjectUtility::GetShotControlUI()
{
    if (!mShotControlUI) {
        mShotControlUI = GetPart<ShotControlUI>(World::Find(GlobalStatic::UI_IN_GAME_SHOT_CONTROL));
    }
    return mShotControlUI;
}

void UiObjectUtility::SetHandIconImage(const ItemBase& aItem, bool aLeftImage)
{
    const Ref<Entity> lHolder =
        FindIconHolder(aLeftImage ? GlobalStatic::UI_IN_GAME_LEFT_ICON : GlobalStatic::UI_IN_GAME_MAIN_CONTROL);
    if (!lHolder) {
        return;
    }
    const SpriteList& lEnchantSprites = GraphicsUtility::Instance().GetEnchantSprites();
    const auto lEnchant = static_cast<std::size_t>(aItem.GetEnchantType());
    // An enchant type outside the sprite list gives no sprite. A negative one is covered too,
    // since the cast to size_t turns it into a huge number. Index -1 hides the enchant icon
    // whatever the type says.
    const bool lHasEnchantSprite = aItem.GetIndex() != -1 && lEnchant < lEnchantSprites.size();
    // By the item's own kind: the right hand of a bow shows the arrows.
    SetIcon(*lHolder, "Image", GlobalStatic::ItemIndexToIconSprite(aItem.GetIndex(), aItem.GetItemType()));
    SetIcon(*lHolder, "EnchantIcon", lHasEnchantSprite ? lEnchantSprites[lEnchant] : nullptr,
            GraphicsUtility::GetEnchantTypeToBgSlotColor(aItem.GetEnchantType()));
    Show(lHolder->FindChild("StateIcon"), false);
}

void UiObjectUtility::SetSkillIconImage(const SkillBase* aSkill)
{
    if (const Ref<Entity> lHolder = FindIconHolder(GlobalStatic::UI_IN_QUICK_SKILL_ICON)) {
        // No skill is passed on as index -1. If the lookup has no sprite for the index, SetIcon
        // hides the image.
        SetIcon(*lHolder, "Image", GlobalStatic::SkillIndexToIconSprite(aSkill ? aSkill->GetIndex() : -1, {}));
    }
}

// Grids

void UiObjectUtility::SetSlotsNavigation(const CallbackParams& aParams)
{
    // The parameters are the layer, the number of columns and the number of rows, in that order.
    // at() throws when one is missing, and any_cast throws unless the stored type is exactly the
    // one named here.
    const auto lLayer = std::any_cast<Ref<Entity>>(aParams.at(0));
    const int lColumns = std::any_cast<int>(aParams.at(1));
    const int lRows = std::any_cast<int>(aParams.at(2));
    if (!lLayer) {
        return;
    }
    for (int y = 0; y < lRows; ++y) {
        for (int x = 0; x < lColumns; ++x) {
            const Ref<UiControl> lCell = FindCell(*lLayer, x, y);
            if (!lCell) {
                LogManager::PushString(Format("#### slot Not Found : {0}_{1}", x, y));
                continue;
            }
            LinkCell(*lCell, *lLayer, x, y);
            // Only the top left cell can receive the selection, and only if it is interactable.
            // Otherwise the current selection is left alone.
            if (x == 0 && y == 0 && lCell->IsInteractable()) {
                Ui::Select(lCell);
            }
        }
    }
}

void UiObjectUtility::SetButtonNavigation(Entity& aSlotContentLayer, const CallbackParams& aParams)
{
    // The first three parameters are skipped and the buttons start at index 3. With three
    // parameters or fewer the loop does nothing.
    constexpr std::size_t kFirstButton = 3;
    for (std::size_t i = kFirstButton; i < aParams.size(); ++i) {
        if (const Ref<UiControl> lButton = GetPart<UiControl>(std::any_cast<Ref<Entity>>(aParams[i]))) {
            lButton->SetNeighbour(UiDirection::Up, FindCell(aSlotContentLayer, 0, 0));
        }
    }
}

// The rest

void UiObjectUtility::AddWorldMapPoint(Ref<LocalPointControl> aLocalPointControl)
{
    mListWorldMapPoint.push_back(aLocalPointControl);
}

Ref<LocalPointControl> UiObjectUtility::GetWorldMapPoint(int aIndex) const
{
    // std::ssize is signed, so the comparison also works for an empty list. With 3 points, indexes
    // 0 to 2 are valid, and -1 or 3 gives null.
    return aIndex >= 0 && aIndex < std::ssize(mListWorldMapPoint) ? mListWorldMapPoint[aIndex] : nullptr;
}

std::string UiObjectUtility::GetTimeText(float aTotalSec)
{
    return DescribeDuration(aTotalSec, "PassingTime");
}

void UiObjectUtility::ClearInputTextControl()
{
    LogManager::Clear();
}

void UiObjectUtility::OnFrame()
{
    if (!LogManager::GetShow() || !mDebugTextPanel) {
        return;
    }
    if (const Ref<UiText> lText = GetPart<UiText>(mDebugTextPanel->GetChild(0))) {
        lText->SetText(LogManager::GetAllLogMessage());
    }
    // The panel is moved only when something else has come in front of it, which spares the
    // sibling list a change on every frame.
    if (!GlobalStatic::IsLastSibling(mDebugTextPanel)) {
        mDebugTextPanel->MoveToLastSibling();
    }
}

} // namespace tumble
