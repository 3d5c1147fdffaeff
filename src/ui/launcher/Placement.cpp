/*
 * Builds the overlay's objects from templates, names them, hangs them under the built-in UI root
 * and connects their clicks. The names matter, since later calls find the same objects through
 * World::Find. Place does the common layout work and reports through its result whether the object
 * could be laid out. The gauges are created together and then reached through getters that log
 * what is missing. The loading panel is separate and sits directly on the root canvas.
 */
#include "ui/UiObjectUtility.h"

#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/resources/ResourceLoader.h"
#include "platform/base/Strings.h"
#include "platform/content/Template.h"
#include "platform/objects/World.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiButton.h"
#include "ui/hud/GuageBar.h"
#include "ui/hud/NoticeMessage.h"

namespace tumble {

namespace {

Ref<Entity> Instantiate(std::string_view aPath, std::string_view aName)
{
    const AssetRef<Template> lTemplate = ResourceLoader::Instance().LoadFromAsset<Template>(aPath);
    // A missing template gives an empty reference, which callers have to test before they use the
    // object.
    if (!lTemplate) {
        return {};
    }
    const Ref<Entity> lObject = lTemplate->Instantiate();
    lObject->SetName(aName);
    return lObject;
}

// Makes the object unless there is one already.
void Obtain(Ref<Entity>& aObject, std::string_view aPath, std::string_view aName)
{
    // An object that is already held is looked up again by name, and the one in the scene replaces
    // the held one. If the search finds nothing, the old reference stays.
    if (!aObject) {
        aObject = Instantiate(aPath, aName);
    } else if (const Ref<Entity> lInScene = World::Find(aName)) {
        aObject = lInScene;
    }
}

Ref<Entity> FindHudRoot(std::string_view aComplaint = "BuiltInUIRoot is null", eLogType aLevel = eLogType::Error)
{
    const Ref<Entity> lRoot = World::Find(GlobalStatic::UI_BUILT_IN_ROOT_NAME);
    // The outcome is logged either way. The caller chooses the text and level for a missing root,
    // so that the message can name the object that could not be placed.
    lRoot ? LogManager::PushString("BuiltInUIRoot is.") : LogManager::PushString(aComplaint, aLevel);
    return lRoot;
}

Ref<Entity> FindHudRootFor(const Entity& aObject)
{
    return FindHudRoot(aObject.GetName() + "is not found.", eLogType::Warning);
}

// Puts the object upright in front of its new siblings. One without a rectangle is switched off instead.
Ref<UiRect> Place(Entity& aObject, Entity& aParent, Vec2 aPosition)
{
    aObject.SetParent(aParent, false);
    // The last sibling is drawn in front of the others under the same parent.
    aObject.MoveToLastSibling();
    const Ref<UiRect> lRect = aObject.GetComponent<UiRect>();
    if (!lRect) {
        LogManager::PushString(aObject.GetName() + " has no layout rectangle.", eLogType::Error);
        aObject.SetActive(false);
        return {};
    }
    lRect->SetAnchoredPosition(aPosition);
    aObject.SetLocalScale(Vec3(1));
    aObject.SetLocalRotation(0);
    return lRect;
}

void PlaceAndShow(Entity& aObject, const Ref<Entity>& aRoot, Vec2 aPosition, bool aActive)
{
    // The object is activated only if Place succeeded. Otherwise an object that was just switched
    // off for having no rectangle would come back on.
    if (aRoot && Place(aObject, *aRoot, aPosition)) {
        aObject.SetActive(aActive);
    }
}

Ref<GuageBar> GetBar(const Ref<Entity>& aBar, std::string_view aField)
{
    const Ref<GuageBar> lGuage = GetPart<GuageBar>(aBar);
    if (!lGuage) {
        // An empty reference and an object without the gauge part give different messages, which
        // tells a bar that was never made from one built on the wrong template.
        LogManager::PushString(Format(aBar ? "{0} has no GuageBar." : "{0} is Null!", aField), eLogType::Warning);
    }
    return lGuage;
}

} // namespace

Ref<Entity> UiObjectUtility::BatchUIRoot(Ref<Entity> aObject, Vec2 aVector, Vec3 aScale, Vec3 aAngle, Vec2 aSizeDelta)
{
    const Ref<Entity> lRoot = aObject ? FindHudRootFor(*aObject) : nullptr;
    if (const Ref<UiRect> lRect = lRoot ? Place(*aObject, *lRoot, aVector) : nullptr) {
        // Place resets scale and rotation, so the wanted values have to be set after it. Only the
        // z angle is used: (0, 0, 90) turns the object by 90, while x and y have no effect.
        aObject->SetLocalScale(aScale);
        aObject->SetLocalRotation(aAngle.z);
        lRect->SetSize(aSizeDelta);
    }
    // The object is returned even if it could not be placed, so the result does not tell whether
    // the placement worked.
    return aObject;
}

Ref<Entity> UiObjectUtility::SetGameUIButtons(std::string_view aName, std::string_view aPath, VoidType aCall,
                                              Vec2 aVector, bool aActive)
{
    Ref<Entity> lObject = Instantiate(aPath, aName);
    // When the template cannot be loaded, an object of that name already in the scene is used
    // instead.
    if (!lObject) {
        lObject = World::Find(aName);
    }
    // The action is left out here and connected by name below. Passing it in both places would add
    // it to the button twice.
    SetGameUIButtons(lObject, {}, aVector, aActive);
    if (aCall) {
        SetButtonFun(aName, std::move(aCall));
    }
    return lObject;
}

void UiObjectUtility::SetGameUIButtons(Ref<Entity> aObject, VoidType aCall, Vec2 aVector, bool aActive)
{
    if (!aObject) {
        return;
    }
    PlaceAndShow(*aObject, FindHudRootFor(*aObject), aVector, aActive);
    // A missing button or an empty action is skipped without a message, since objects without a
    // click are also placed through this function.
    if (const Ref<UiButton> lButton = aObject->GetComponent<UiButton>(); lButton && aCall) {
        SetButtonFun(lButton, std::move(aCall));
    }
}

void UiObjectUtility::SetButtonFun(std::string_view aButtonName, VoidType aCall)
{
    const Ref<Entity> lObject = World::Find(aButtonName);
    if (!lObject) {
        LogManager::PushString(Format("{0}is null", aButtonName), eLogType::Warning);
        return;
    }
    LogManager::PushString(Format("{0} is", aButtonName));
    SetButtonFun(lObject->GetComponent<UiButton>(), std::move(aCall));
}

void UiObjectUtility::SetButtonFun(Ref<UiButton> aButton, VoidType aCall)
{
    if (aButton) {
        // The action is added to the button, so connecting the same button again is not a way to
        // replace what it does.
        aButton->AddClickAction(std::move(aCall));
    } else {
        LogManager::PushString("is null", eLogType::Warning);
    }
}

void UiObjectUtility::SetSectMark()
{
    Obtain(mSectMark, "Game/Gui/Prefabs/SectMark", GlobalStatic::UI_SECT_MARK);
    if (mSectMark) {
        PlaceAndShow(*mSectMark, FindHudRoot(), {10, -15}, true);
    }
}

void UiObjectUtility::SetGamePadAnalogStick(bool aOn)
{
    mJoyStickController = Instantiate("Game/Gui/GamePad/GamePadAnalogStick", GlobalStatic::UI_GAMEPAD_STICK_NAME);
    if (mJoyStickController) {
        PlaceAndShow(*mJoyStickController, FindHudRoot(), {0, 0}, aOn);
    }
}

Ref<Entity> UiObjectUtility::OpenNoticeMessage(Color aColor, int aSize, std::string_view aStrMessage, Vec2 aVector,
                                               AssetRef<Sprite> aSprite, const NoticeTimes& aTimes, eEVENT aEvent,
                                               EventStrings aArrayStrEvent, bool aBestPit)
{
    const Ref<Entity> lObject = Instantiate("Game/Gui/Prefabs/NoticeMessage", GlobalStatic::UI_NOTICE_MESSAGE);
    const Ref<Entity> lRoot = lObject ? FindHudRoot() : nullptr;
    // Without a root the notice is returned as it was created, with no position, text or times. If
    // the template was missing, the result is empty.
    if (!lRoot) {
        return lObject;
    }
    Place(*lObject, *lRoot, aVector);

    NoticeMessage& lNotice = *lObject->GetComponent<NoticeMessage>();
    // The notice starts out invisible: its colour keeps the requested tone with alpha 0, and the
    // text below starts fully clear.
    lNotice.m_Color = aColor.WithAlpha(0);
    lNotice.m_nFontSzie = aSize;
    if (lNotice.m_BackPanel) {
        // The back panel goes with the picture, so a notice without a sprite shows its text alone.
        // Both tests must come before the sprite is moved.
        lNotice.m_BackPanel->SetEnabled(bool(aSprite));
    }
    if (lNotice.m_Image) {
        lNotice.m_Image->SetEnabled(bool(aSprite));
        lNotice.m_Image->SetSprite(std::move(aSprite));
    }
    if (lNotice.m_Text) {
        lNotice.m_Text->SetBestFit(aBestPit);
        lNotice.m_Text->SetText(aStrMessage);
        lNotice.m_Text->SetColor(colors::kClear);
    }
    lNotice.SetTime(aTimes[0], aTimes[1], aTimes[2], aEvent, std::move(aArrayStrEvent));
    // Activation is the last step, after the text, picture and times have been set.
    lObject->SetActive(true);
    return lObject;
}

// The gauges

void UiObjectUtility::InitializeGuageBar()
{
    struct Bar {
        // This refers to the member itself, so that Obtain fills mHpBar and the others directly.
        // The const on the array does not prevent that, because it does not reach through the
        // reference.
        Ref<Entity>& object;
        std::string_view name;
        Vec2 position;
        Color color;
        bool shown;
    };
    const std::array lBars{
        Bar{mHpBar, "HpGuageBarBase", {70, -28}, GlobalStatic::COLOR_HP_BAR, true},
        Bar{mStaminaBar, "StaminaGuageBarBase", {70, -61}, GlobalStatic::COLOR_STAMINA_BAR, true},
        Bar{mMpBar, "MpGuageBarBase", {70, -89}, GlobalStatic::COLOR_MP_BAR, true},
        Bar{mEnemyHpBar, "HpEnemyGuageBar", {0, -30}, GlobalStatic::COLOR_ENEMY_HP_BAR, false},
    };
    // All four bars are obtained before any is placed. If one fails, the function leaves without
    // placing a single bar, though those already obtained stay in their members.
    for (const Bar& lBar : lBars) {
        Obtain(lBar.object, "Game/Gui/Prefabs/GuageBarBase", lBar.name);
        if (!lBar.object) {
            LogManager::PushString(" is null.", eLogType::Error);
            return;
        }
    }
    const Ref<Entity> lRoot = FindHudRoot();
    for (const Bar& lBar : lBars) {
        // The enemy's bar is the only one that starts hidden. SetActiveEnemyHpBar switches it
        // later.
        PlaceAndShow(*lBar.object, lRoot, lBar.position, lBar.shown);
        if (const Ref<GuageBar> lGuage = GetBar(lBar.object, lBar.name)) {
            lGuage->SetColor(lBar.color);
        }
    }
}

Ref<GuageBar> UiObjectUtility::GetHPBar() const
{
    // The text only names the bar in the log. The result is empty when the bar was not made or has
    // no gauge, so callers have to test it. The three getters below work the same way.
    return GetBar(mHpBar, "m_HpBar");
}

Ref<GuageBar> UiObjectUtility::GetMPBar() const
{
    return GetBar(mMpBar, "m_MpBar");
}

Ref<GuageBar> UiObjectUtility::GetStaminaBar() const
{
    return GetBar(mStaminaBar, "m_StaminaBar");
}

Ref<GuageBar> UiObjectUtility::GetEnemyHpBar() const
{
    return GetBar(mEnemyHpBar, "m_EnemyHpBar");
}

void UiObjectUtility::SetActiveEnemyHpBar(bool aOn) const
{
    if (mEnemyHpBar) {
        mEnemyHpBar->SetActive(aOn);
    } else {
        LogManager::PushString("m_EnemyHpBar is Null!", eLogType::Warning);
    }
}

// The loading panel

void UiObjectUtility::InitLoadingUI()
{
    // The panel is made once and then reused. The close at the end runs on every call, so
    // initialising again also hides a panel that is showing.
    if (!mCurrentLoadingUI) {
        mCurrentLoadingUI = Instantiate("Game/Gui/Prefabs/LoadingPanel", "LoadingPanel");
        Entity& lCanvas = UIManager::Instance().RootCanvas()->GetEntity();
        if (const Ref<UiRect> lRect = mCurrentLoadingUI ? Place(*mCurrentLoadingUI, lCanvas, {0, 0}) : nullptr) {
            lRect->SetSize({0, 0});
        }
    }
    CloseLoadingUI();
}

void UiObjectUtility::OpenLoadingUI() const
{
    if (mCurrentLoadingUI) {
        mCurrentLoadingUI->SetActive(true);
        // Screens opened since the last time would otherwise cover the panel, so it is brought to
        // the front on each opening.
        mCurrentLoadingUI->MoveToLastSibling();
    }
}

void UiObjectUtility::CloseLoadingUI() const
{
    if (mCurrentLoadingUI) {
        mCurrentLoadingUI->SetActive(false);
    }
}

} // namespace tumble
