/*
 * Runs what happens when the player deals with a person, door, warp or pickup. While the player is
 * in its trigger, the object is EventUtility's current event object. StartEventContents runs the
 * action for m_eOnceMsgEvent and then, for the types that are saved, moves the target script to
 * its next place and writes the save. Doors swap their own event type each time, and a pickup
 * destroys itself once it is empty.
 */
#include "world/events/EventObject.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/audio/FxManager.h"
#include "data/ConstStringsManager.h"
#include "data/items/ItemDataList.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/base/Strings.h"
#include "platform/graphics/SpriteView.h"
#include "platform/objects/Scenes.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/physics/Colliders.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "world/events/DoorObject.h"
#include "world/events/EventUtility.h"
#include "world/rules/Prompts.h"
#include "world/scenes/FadeEventObject.h"

namespace tumble {

namespace {

constexpr const char* kScriptFolder = "DataTable/CSV/";

// Goes by the tag of the collider's own entity, not of its root.
bool IsPlayer(const Collider& aCollider)
{
    return aCollider.GetEntity().GetTag() == GlobalStatic::TAG_PLAYER_OBJECT_NAME;
}

// Item names and the closing message share colour, size and timing, and differ in text, height and
// icon. The notice is returned so that the caller can give it a parent.
Ref<Entity> OpenItemNotice(const std::string& aText, float aY, AssetRef<Sprite> aIcon)
{
    return UiObjectUtility::Instance().OpenNoticeMessage(colors::kWhite, 20, aText, Vec2(0, aY), std::move(aIcon),
                                                         {50, 150, 50}, eEVENT::NONE, {}, false);
}

} // namespace

void EventObject::Describe(TypeBuilder<EventObject>& aType)
{
    aType.Field("m_strFileName", &EventObject::m_strFileName)
        .Field("m_eOnceMsgEvent", &EventObject::m_eOnceMsgEvent)
        .Field("m_bChangeDir", &EventObject::m_bChangeDir)
        .Field("m_strOnceMsgKey", &EventObject::m_strOnceMsgKey)
        .Field("m_strOnceMsgNameKey", &EventObject::m_strOnceMsgNameKey)
        .Field("m_strOnceMsgColor", &EventObject::m_strOnceMsgColor)
        .Field("m_LocalWarpTarget", &EventObject::m_LocalWarpTarget)
        .Field("m_bWarpInSide", &EventObject::m_bWarpInSide)
        .Field("m_listHavingItemIndex", &EventObject::m_listHavingItemIndex)
        .Field("m_listTeachersSkillShopIndex", &EventObject::m_listTeachersSkillShopIndex);
}

void EventObject::OnFirstFrame()
{
    const std::string lScript = kScriptFolder + m_strFileName;
    // An object other than a pickup has its script read without a check for the file. The path
    // carries no extension, so only the check adds ".csv".
    if (m_strFileName.empty()) {
        LogManager::PushString("Npc Script File Name is Null!!", eLogType::Warning);
    } else if (m_eOnceMsgEvent != eOBJECT_EVENT_TYPE::ITEM_TAKE || Resources::HasFile(lScript + ".csv")) {
        // A pickup may bear a name only so that the save can remember it.
        ReadingNpcData(lScript);
    }

    if (const Ref<SpriteView> lView = GetComponent<SpriteView>()) {
        lView->SetSortingLayer(GlobalStatic::SORTING_LAYER_ORIGINAL_NPC);
    }
    const Vec3 lAt = GetEntity().GetPosition();
    // A start at (3, -1.5, 0) in a scene "Field1" gives "Field1|(3.0, -1.5, 0.0)". Renaming the
    // scene or moving the object therefore changes its key.
    m_strLocationKey = Format("{0}|({1:0.0}, {2:0.0}, {3:0.0})", Scenes::GetActiveName(), lAt.x, lAt.y, lAt.z);
}

void EventObject::OnTriggerBegin(Collider& aOther)
{
    if (IsPlayer(aOther)) {
        EventUtility::Instance().mCurrentEventObject = this;
    }
}

void EventObject::OnTriggerEnd(Collider& aOther)
{
    if (IsPlayer(aOther)) {
        EventUtility::Instance().mCurrentEventObject = nullptr;
    }
}

bool EventObject::StartEventContents()
{
    using enum eOBJECT_EVENT_TYPE;
    // Copied before the contents run, because a door changes m_eOnceMsgEvent as it opens or shuts.
    // The checks below have to judge the event that was run, not the next one.
    const eOBJECT_EVENT_TYPE lType = m_eOnceMsgEvent;
    m_nIndex = 0;
    // Set before the contents run, since ItemTake puts it back to 0 when something is left behind.
    m_nFlag = 1;
    if (m_bChangeDir) {
        FacePlayer();
    }
    RunContents();

    if (!IsSaveEvent(lType)) {
        return false;
    }
    // NONE and MAX count as saved in IsSaveEvent, so they are kept out here. They still return
    // true, as does a saved type whose row names no target.
    if (lType != NONE && lType != MAX && !GetTargetFileName().empty()) {
        SetTargetEvent();
    }
    return true;
}

// Lists the exceptions, so a new event type is saved unless it is added here. ITEM_TAKE is among
// them because ItemTake does its own saving.
bool EventObject::IsSaveEvent(eOBJECT_EVENT_TYPE aObject)
{
    using enum eOBJECT_EVENT_TYPE;
    constexpr std::array kUnsaved{LOCAL_WARP,    BLACK_SMITH,    SKILL_TRAINER, ITEM_TAKE,
                                  OPEN_THE_DOOR, CLOSE_THE_DOOR, INTRO_END};
    return std::ranges::count(kUnsaved, aObject) == 0;
}

void EventObject::FacePlayer() const
{
    const Entity& lPlayer = CommonObjectUtility::Instance().GetPlayerBase()->GetEntity();
    const Ref<Entity> lRoot = GetEntity().GetRoot();
    // A player at x 5 and a root at x 3 give -1, which mirrors the root; a player to the left or
    // at the same x gives 1. The root is scaled, so that its children turn with it. Needs a player
    // to exist.
    const float lFacing = lPlayer.GetLocalPosition().x > lRoot->GetLocalPosition().x ? -1 : 1;
    const Vec3 lScale = lPlayer.GetLocalScale();
    lRoot->SetLocalScale(Vec3(lFacing * GlobalStatic::DEFAULT_GAME_GRAPHICS_SCALE.x, lScale.y, lScale.z));
}

void EventObject::RunContents()
{
    using enum eOBJECT_EVENT_TYPE;
    UiObjectUtility& lUi = UiObjectUtility::Instance();
    switch (m_eOnceMsgEvent) {
    case TALKING:
        // Only a script's talk hands this object to the story box. The single messages open the
        // box without it.
        return lUi.OpenStoryBox(GetTalkingText(), GetTalkerName(), kSpeakerColor, kTalkFontSize, this);
    case ONCE_TALKING_USING_NAME:
        TakeMessageKeysFromName();
        return ShowOnceMessage();
    case ONCE_TALKING:
        return ShowOnceMessage();
    case LOCAL_WARP:
        return Warp();
    case BLACK_SMITH:
        return lUi.OpenEnchantMenu();
    case SKILL_TRAINER:
        return lUi.OpenTrainerSkillsInfoUI(m_listTeachersSkillShopIndex);
    case SHOP_OPEN:
        return lUi.OpenShopPopup(std::nullopt);
    case MEMBER_JOIN:
        return lUi.OpenMemberHireUI();
    case ITEM_TAKE:
        return ItemTake();
    case OPEN_THE_DOOR:
        return OpenDoor();
    case CLOSE_THE_DOOR:
        return CloseDoor();
    // These do nothing here, but CAMP_FIRE is a saved type, so StartEventContents can still set
    // its target.
    case NONE:
    case CAMP_FIRE:
    case INTRO_END:
    case MAX:
        return;
    }
}

void EventObject::TakeMessageKeysFromName()
{
    // An object named "Elder_Hello_2" gives the name key "Elder" and the message key "Hello", and
    // the rest is ignored. The name needs an underscore, since at(1) throws when there is only one
    // piece.
    const std::vector<std::string> lPieces = Split(GetEntity().GetName(), "_");
    m_strOnceMsgNameKey = lPieces.at(0);
    m_strOnceMsgKey = lPieces.at(1);
}

void EventObject::ShowOnceMessage() const
{
    // An object without a colour of its own uses the common speaker colour.
    const std::string lColor = m_strOnceMsgColor.empty() ? kSpeakerColor : m_strOnceMsgColor;
    UiObjectUtility::Instance().OpenStoryBox(ConstString(m_strOnceMsgKey), ConstString(m_strOnceMsgNameKey), lColor,
                                             kTalkFontSize);
}

void EventObject::Warp() const
{
    if (!m_LocalWarpTarget) {
        LogManager::PushString("m_WarpTarget is null.", eLogType::Error);
        return;
    }
    // Needs a current fade object in EventUtility, which does the moving.
    EventUtility::Instance().mCurrentFadeEventObject->MovePosWithFade(m_LocalWarpTarget->GetPosition(), m_bWarpInSide);
}

void EventObject::OpenDoor()
{
    // A locked door keeps its event type, so the next try tests the lock again.
    if (GetComponent<DoorObject>()->m_bLock) {
        UiObjectUtility::Instance().OpenStoryBox(ConstString("LockedDoor"), "", kSpeakerColor, kTalkFontSize);
        return;
    }
    GetComponent<AnimationPlayer>()->Play("OpenTheDoor");
    // The next use shuts the door. The way itself is cleared by DoorObject::OpenEnd, which the
    // clip calls.
    m_eOnceMsgEvent = eOBJECT_EVENT_TYPE::CLOSE_THE_DOOR;
}

void EventObject::CloseDoor()
{
    if (const Ref<BoxCollider> lBox = GetComponent<BoxCollider>()) {
        // Switched on before the clip starts, not at its end. An object without a box just plays
        // the clip.
        lBox->SetEnabled(true);
    }
    GetComponent<AnimationPlayer>()->Play("CloseTheDoor");
    m_eOnceMsgEvent = eOBJECT_EVENT_TYPE::OPEN_THE_DOOR;
}

bool EventObject::NextTalking()
{
    // The event starts again only when NextStoryBox reports true, and the caller gets the same
    // answer.
    if (!UiObjectUtility::Instance().NextStoryBox()) {
        return false;
    }
    StartEvent();
    return true;
}

void EventObject::SetTargetEvent()
{
    // Read first: the target may be this object's own script, which then leaves the row.
    const std::string lScript = GetTargetFileName();
    const int lLine = GetTargeIndex();
    const int lBox = GetTargetTalkindex();
    for (const Ref<EventObject>& lObject : EventUtility::Instance().mListEventObjectBase) {
        // Every listed object that uses the script is moved to the new row and box, not just the
        // first one found.
        if (lObject && lObject->m_strFileName == lScript) {
            lObject->m_nIndex = lLine;
            lObject->m_nTalkBoxindex = lBox;
        }
    }

    PlayerDataManager& lSave = PlayerDataManager::Instance();
    // Stored even when no listed object uses the script. SavePlayData comes last, after the target
    // and the event data have been handed over.
    lSave.EventTargetDataSave(lScript, lLine, lBox);
    lSave.EventDataSave();
    lSave.SavePlayData();
}

void EventObject::ItemTake()
{
    const Ref<Entity> lNotices = UiObjectUtility::Instance().mItemNoticeObject;
    // A pickup already marked for destruction is turned away, so that a second use before it
    // disappears cannot give the items twice.
    if (!lNotices || m_listHavingItemIndex.empty() || GetEntity().IsDoomed()) {
        return;
    }

    PlayerBase& lPlayer = *CommonObjectUtility::Instance().GetPlayerBase();
    // What the bag has no room for stays here, and so does the pickup.
    std::vector<int> lLeft;
    // Room is asked for again before each item, as those added before it fill the bag. From {4, 7,
    // 9} with no room for 7, items 4 and 9 are taken and 7 is left.
    for (const int lIndex : m_listHavingItemIndex) {
        if (!lPlayer.HasRoomFor(lIndex)) {
            lLeft.push_back(lIndex);
            continue;
        }
        LogManager::PushString(Format("GET ITEM({0})", lIndex), eLogType::Special);
        lPlayer.AddItem(lIndex, eENCHANT_TYPE::NONE, 0);
        const std::shared_ptr<ItemBase> lItem = ItemDataList::Instance().IndexToItem(lIndex);
        OpenItemNotice(lItem->GetCurrentLocalName(), -100, lItem->GetItemIcon())->SetParent(lNotices, false);
    }
    if (!lLeft.empty()) {
        // Has to be worked out before the move below replaces the list. One item left of three
        // means that two were taken.
        const bool lTookSome = lLeft.size() < m_listHavingItemIndex.size();
        m_listHavingItemIndex = std::move(lLeft);
        // Undoes the 1 from StartEventContents, so that a pickup with items left does not count as
        // taken.
        m_nFlag = 0;
        TellPlayer(ConstString("BagFull"));
        // When nothing fitted, the bag has not changed and SetItems is not needed.
        if (lTookSome) {
            lPlayer.SetItems(true, true);
        }
        return;
    }
    // Reached only when nothing is left, so the closing message and the sound stand for a complete
    // take.
    OpenItemNotice(ConstString("HaveGotItem"), -300, nullptr);
    lNotices->MoveToLastSibling();
    FxManager::Instance().FxPlay(eFX_SOUND_CLIP::GET_ITEM);

    // A named pickup stays taken: its flag goes into the same save as its items.
    if (!m_strFileName.empty()) {
        PlayerDataManager::Instance().EventDataSave();
    }
    lPlayer.SetItems(true, true);
    GetEntity().Destroy();
}

} // namespace tumble
