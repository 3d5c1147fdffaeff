/*
 * Holds one posted event with its argument strings and subject, and runs the matching handler on a
 * later frame update. DoEvent fills the slot, UpdateEvent runs and logs it, and Dispatch picks the
 * handler by type. Handlers take most of their input from shared state: the arguments, the
 * subject, and the fade object and ball that are set from outside. The scene changes made here go
 * through the fade object, so it must be set before such an event is handled.
 */
#include "world/events/EventUtility.h"

#include "actors/player/PlayerBase.h"
#include "combat/ball/BallObject.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/audio/FxManager.h"
#include "core/audio/MusicManager.h"
#include "data/ConstStringsManager.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/graphics/TrailView.h"
#include "platform/objects/Scenes.h"
#include "platform/objects/World.h"
#include "save/PlayerDataManager.h"
#include "ui/UIManager.h"
#include "ui/UiObjectUtility.h"
#include "world/camera/CameraUtility.h"
#include "world/events/DoorObject.h"
#include "world/events/EventObject.h"
#include "world/map/PlayerPointControl.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {

namespace {

// How far inside the opposite zone a wrapped ball arrives, so that it does not wrap again.
constexpr float kWrapOffset = 6.71F;

// A collider's message may be a text key, and otherwise stands as it is written.
std::string Translated(const std::string& aText)
{
    // A message that happens to equal a key is replaced by that key's text; a plain sentence
    // passes through unchanged.
    return ConstStringsManager::Instance().HasKey(aText) ? ConstString(aText) : aText;
}

// Called after a purchase or a sale, once the trade handler has returned. It turns colliding off
// for what both hands hold, and does nothing in a scene without a player.
void SheatheWeapons()
{
    if (const Ref<PlayerBase> lPlayer = CommonObjectUtility::Instance().GetPlayerBase()) {
        lPlayer->SetHandEquipmentsColliding(lPlayer->GetLeftHandControl(), false);
        lPlayer->SetHandEquipmentsColliding(lPlayer->GetRightHandControl(), false);
    }
}

} // namespace

// Nothing runs yet; the handler starts from UpdateEvent. All three parts are replaced together, so
// a post without arguments or subject also drops those of the event before it.
void EventUtility::DoEvent(eEVENT aEvent, EventStrings aArrayStrEvent, Ref<Entity> aSubject)
{
    mCurrentEventType = aEvent;
    mEventStrings = std::move(aArrayStrEvent);
    mEventDoingGameObject = aSubject;
}

void EventUtility::UpdateEvent()
{
    if (mCurrentEventType == eEVENT::NONE) {
        return;
    }
    // The name is taken before the handler runs, because a handler that posts would change
    // mCurrentEventType and the log would then name the wrong event.
    const std::string lName(EnumName(mCurrentEventType));
    Guarded("event " + lName, [this] { Dispatch(); });
    LogManager::PushString("### Do Event : " + lName + " ###");
    // Only the type is reset, and that alone marks the slot as empty. The strings and the subject
    // stay until the next post.
    mCurrentEventType = eEVENT::NONE;
}

void EventUtility::Dispatch()
{
    const CommonObjectUtility& lObjects = CommonObjectUtility::Instance();
    const Ref<PlayerBase> lPlayer = lObjects.GetPlayerBase();

    // There is no default case, so a compiler that checks enum switches can point out a new eEVENT
    // member that was not given a case here.
    switch (mCurrentEventType) {
    case eEVENT::ENTER_LOCAL_POINT:
        if (const Ref<PlayerPointControl> lToken = lObjects.GetWorldMapPlayer()) {
            lToken->EnterLocalPlace();
        }
        return;
    case eEVENT::EXIT_LOCAL_POINT:
        if (lPlayer) {
            lPlayer->GotoWorldMap();
        }
        return;
    // Fades straight to the world map instead of going through the player's GotoWorldMap, so it
    // also works without a player.
    case eEVENT::EXIT_LOCAL_POINT_WITH_OUT_SAVE:
        return mCurrentFadeEventObject->MoveSceneWithFade(GlobalStatic::WORLD_MAP_SCENE_NAME);
    case eEVENT::GAME_START:
        return StartNewGame();
    case eEVENT::GAME_LOAD:
        return ContinueGame();
    case eEVENT::GO_TO_TITLE:
        return GoToTitle();
    case eEVENT::DO_GAME_OVER:
        return DoReload();

    case eEVENT::SHOP_MENU_OPEN:
        if (lPlayer) {
            UiObjectUtility::Instance().OpenShopPopup(std::nullopt);
        }
        return;
    case eEVENT::OPEN_ENCHANT_MENU:
        return UiObjectUtility::Instance().OpenEnchantMenu();
    case eEVENT::EDIT_CHAR:
        return UiObjectUtility::Instance().OpenCharEdit();
    case eEVENT::PRINT_MSG_DIALOG:
        return ShowMessage();

    case eEVENT::SHOP_MENU_BUY:
        ShopMenuBuy();
        return SheatheWeapons();
    case eEVENT::SHOP_MENU_SELL:
        ShopMenuSell();
        return SheatheWeapons();
    case eEVENT::USE_THE_ONCE_USING_ITEM:
        return UseItem();
    case eEVENT::DO_ENCHANT:
        return DoEnchant();
    case eEVENT::DO_UPGRADE:
        return DoUpgrade();
    // The argument is parsed before LearnSkill is entered, so text that is no number fails with no
    // skill touched.
    case eEVENT::LEARN_SKILL:
        return LearnSkill(NumberArgument(0));

    case eEVENT::SHOW_JOURNAL:
        return ShowJournal();
    case eEVENT::LIBRARY_DELETE:
        return DeleteRecord();
    case eEVENT::LIBRARY_DELETE_ALL:
        return DeleteAllRecords();
    case eEVENT::LIBRARY_RESURRECTION:
        return Resurrect();

    case eEVENT::OPEN_THE_CHAR_CREATE:
        return CreateCharacter();
    case eEVENT::EDIT_NAME:
        return EditNameDone(TextArgument(0));
    case eEVENT::RESET_SAVE_DATA:
        return ResetData();
    case eEVENT::DELETE_DATA_SLOT:
        return DeleteDataSlot();

    case eEVENT::NPC_REVERSE_MOVE:
        return DoReverseMove();
    case eEVENT::NPC_JUMP:
        return DoEventObjectJump();
    case eEVENT::DIE:
        if (mEventDoingGameObject) {
            FxManager::Instance().FxPlay(eFX_SOUND_CLIP::WEAPON_SPEAR, *mEventDoingGameObject);
        }
        return DoEventObjectDie();
    case eEVENT::DOOR_LOCK:
        return DoDoorLock();
    case eEVENT::SET_CAM:
        return CameraUtility::Instance().SetCam(TextArgument(0));
    case eEVENT::PLAY_SOUND:
        return PlayNamedSound();
    // The start zone puts the ball at a larger x than the zone and the last zone at a smaller one.
    // With a zone at x 100 the ball lands at 106.71 or 93.29.
    case eEVENT::BALL_START_POINT_WARP:
        return WarpBall("TeleportZoneStart", kWrapOffset);
    case eEVENT::BALL_LAST_POINT_WARP:
        return WarpBall("TeleportZoneEnd", -kWrapOffset);

    case eEVENT::NONE:
    case eEVENT::MOVE_LOCAL_POINT:
    case eEVENT::WAY_POINT_EVENT:
    case eEVENT::APPLY_STATS:
    case eEVENT::DO_CHEAT:
    case eEVENT::BALL_TOP_POINT_WARP:
        return;
    }
}

// Positions count from zero, so an event with two strings has 0 and 1, and asking for 2 fails. The
// indexing below relies on Fail not returning. The reference points into mEventStrings and is good
// only until the next post replaces the list.
const std::string& EventUtility::TextArgument(std::size_t aPosition) const
{
    if (aPosition >= mEventStrings.size()) {
        Fail(Format("argument {0} is missing", aPosition));
    }
    return mEventStrings[aPosition];
}

// Fails both for a missing argument and for one that does not parse, so a handler never has to
// deal with a substitute number.
int EventUtility::NumberArgument(std::size_t aPosition) const
{
    const std::optional<int> lNumber = ParseInt(TextArgument(aPosition));
    if (!lNumber) {
        Fail("'" + TextArgument(aPosition) + "' is no number");
    }
    return *lNumber;
}

void EventUtility::StartNewGame()
{
    // Must come before the scene change, so that the new run does not start with what an unsaved
    // slot still holds in memory.
    ForgetUnsavedSlot();
    LeaveMenuFor("TutorialScene");
}

void EventUtility::ContinueGame() const
{
    // Only the first field of the process reads the file, and the slot may have changed since.
    PlayerDataManager& lSave = PlayerDataManager::Instance();
    lSave.LoadMapPoint();
    // The last way point may be of another place, or the start of one; the road still has its own camp. The first
    // field of a process reads the file again, so the file holds it too.
    constexpr std::string_view kRoad = "MainGameScene";
    // Writes the file only when the road has a camp and it differs from the last way point. If the
    // last point is already that camp, or no camp is found, the save is left as it is.
    if (const std::string lCamp = lSave.FindLastCamp(kRoad); !lCamp.empty() && lCamp != lSave.LoadLastWayPoint()) {
        lSave.SaveLastWayPoint(lCamp);
        lSave.SavePlayData();
    }
    LeaveMenuFor(kRoad);
}

void EventUtility::GoToTitle() const
{
    // The interface is cleared and the time scale put back before the fade begins, so that a
    // changed scale does not carry over into it.
    UIManager::Instance().Clear(false);
    Time::SetScale(GlobalStatic::NORMAL_TIME_SCALE);
    LeaveMenuFor("TitleScene");
}

// The common way out for starting, continuing and returning to the title. The music is stopped
// before the fade is asked for.
void EventUtility::LeaveMenuFor(std::string_view aScene) const
{
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::UI_BUTTON_OK);
    MusicManager::Instance().BGMStop();
    mCurrentFadeEventObject->MoveSceneWithFade(aScene);
}

// Fades to the scene that is already active, which starts the same field over. Unlike LeaveMenuFor
// it plays no button sound and does not stop the music.
void EventUtility::DoReload() const
{
    mCurrentFadeEventObject->MoveSceneWithFade(Scenes::GetActiveName());
}

void EventUtility::ShowMessage() const
{
    UiObjectUtility& lUi = UiObjectUtility::Instance();
    // A message posted while a story box is open is dropped, not kept for later, and its arguments
    // are not even read.
    if (!lUi.mCurrentStoryBox) {
        lUi.OpenStoryBox(Translated(TextArgument(0)), Translated(TextArgument(1)), EventObject::kSpeakerColor,
                         EventObject::kTalkFontSize);
    }
}

void EventUtility::PlayNamedSound() const
{
    // Upper-casing lets a script write weapon_spear for WEAPON_SPEAR. MAX is a member too and
    // would parse, but it is no sound, so it is refused like an unknown name.
    const std::optional<eFX_SOUND_CLIP> lClip = ParseEnum<eFX_SOUND_CLIP>(ToUpper(TextArgument(0)));
    if (!lClip || *lClip == eFX_SOUND_CLIP::MAX) {
        Fail("there is no sound '" + TextArgument(0) + "'");
    }
    FxManager::Instance().FxPlay(*lClip);
}

// Answers null when the subject has no BaseObject part, and the three handlers below then do
// nothing.
Ref<BaseObject> EventUtility::GetSubjectActor() const
{
    return GetPart<BaseObject>(mEventDoingGameObject);
}

void EventUtility::DoReverseMove() const
{
    if (const Ref<BaseObject> lActor = GetSubjectActor()) {
        lActor->ReverseMovingValue();
    }
}

void EventUtility::DoEventObjectJump() const
{
    if (const Ref<BaseObject> lActor = GetSubjectActor()) {
        // Only raises the flag; no movement is applied here.
        lActor->m_bHitWall = true;
    }
}

void EventUtility::DoEventObjectDie() const
{
    if (const Ref<BaseObject> lActor = GetSubjectActor()) {
        lActor->Killed();
    }
}

void EventUtility::DoDoorLock() const
{
    const Ref<DoorObject> lDoor = GetPart<DoorObject>(World::Find(TextArgument(0)));
    if (!lDoor) {
        return;
    }
    // The type has to be set before the object is used, since it decides what using it does. This
    // closes the door through the same call as any other use. A boss door is also locked, with a
    // metal sound, while another door keeps its lock flag as it was.
    lDoor->m_EventObjectBase->m_eOnceMsgEvent = eOBJECT_EVENT_TYPE::CLOSE_THE_DOOR;
    lDoor->m_EventObjectBase->StartEventContents();
    if (lDoor->m_bBossDoor) {
        FxManager::Instance().FxPlay(eFX_SOUND_CLIP::KEY_METAL);
        lDoor->m_bLock = true;
    }
}

// Only x comes from the zone; y and z stay the ball's own. Both the named zone and the current
// ball must exist when this runs.
void EventUtility::WarpBall(std::string_view aZone, float aOffset) const
{
    const float lX = World::Find(aZone)->GetPosition().x + aOffset;
    const Vec3 lFrom = mCurrentBallObject->GetEntity().GetPosition();
    // The trail is emptied before the move, so that it does not draw a streak from the old place
    // to the new one.
    if (mCurrentBallObject->mTrail) {
        mCurrentBallObject->mTrail->Clear();
    }
    mCurrentBallObject->WarpPoint(Vec3(lX, lFrom.y, lFrom.z));
}

} // namespace tumble
