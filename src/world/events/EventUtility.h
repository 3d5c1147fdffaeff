#pragma once

#include "BuildSettings.h"
#include "core/SingleTon.h"
#include "data/people/CharacterCreateData.h"
#include "save/LibraryData.h"
#include "world/events/GameEvent.h"

namespace tumble {

class BallObject;
class BaseObject;
class EventObject;
class FadeEventObject;

// The event mailbox and the rules behind it. Screens, talks and colliders post an event; once a frame its handler
// runs. There is one slot and no queue: the last post wins, and what a handler posts itself is lost.
// Menus only ask the player. Gold, items, skills and records change here.
class EventUtility : public SingleTon<EventUtility> {
public:
    void DoEvent(eEVENT aEvent, EventStrings aArrayStrEvent = {}, Ref<Entity> aSubject = {});
    // Handles the posted event and empties the slot. Malformed arguments are reported and change nothing.
    void UpdateEvent();

    void DoGameOver() { DoEvent(eEVENT::DO_GAME_OVER); }
    void DoReload() const;

    // These act on the event's subject or on the object that it names.
    void DoReverseMove() const;
    void DoEventObjectJump() const;
    void DoEventObjectDie() const;
    void DoDoorLock() const;

    // Trade and craft
    void ShopMenuBuy() const;
    void ShopMenuSell() const;
    void DoEnchant() const;
    void DoUpgrade() const;
    void LearnSkill(int aIndex) const;
    // Gives the item its effect. Answers whether it is one that can be used up.
    bool SetUseItemEvent(int aItemIndex) const;

    // The end of a run
    void ShowJournal();
    int GetResultMoral() const;
    int GetResultFame() const;
    std::string GetGenerateResultString() const;

    // The character
    void LoadCharacterCreateData();
    void SetCharacterData(eCLASS aCLASS);
    const CharacterCreateData* GetClassData(eCLASS aChoicedClass) const;
    void EditNameDone(std::string_view aNewName) const;
    void ResetData();
    void ClearSaveDatas();
    // Empties the current slot in memory, with its records, unless it has a file. Otherwise the next save would
    // bring back what was erased, or what belongs to another slot.
    void ForgetUnsavedSlot();

    Ref<EventObject> GetCurrentEventObject() const { return mCurrentEventObject; }
    void SetCurrentEventObject(const Ref<EventObject>& aEventObject) { mCurrentEventObject = aEventObject; }
    Ref<FadeEventObject> GetFadeEventObject() const { return mCurrentFadeEventObject; }
    void SetFadeEventObject(const Ref<FadeEventObject>& aFadeEventObject)
    {
        mCurrentFadeEventObject = aFadeEventObject;
    }

    // Every save takes the records from here, and every load puts the slot's here.
    LibraryList mListLibraryData;
    // Those of the field that was started last.
    std::vector<Ref<EventObject>> mListEventObjectBase;
    Ref<FadeEventObject> mCurrentFadeEventObject;

    Ref<Entity> mEventDoingGameObject;
    EventStrings mEventStrings;
    eEVENT mCurrentEventType = eEVENT::NONE;

    std::string mLastLocalPointName;
    // The one at which the player stands.
    Ref<EventObject> mCurrentEventObject;
    // What the player types to confirm that a save is to be erased.
    std::string m_strResetCode = build::kResetPhrase;
    Ref<BallObject> mCurrentBallObject;

    eCLASS m_eChoicedClass = eCLASS::FARMER;
    std::vector<CharacterCreateData> m_ListCharacterCreateData;
    // The new character's item index for each equipment slot.
    EquipmentNumbers m_nModelEquipments{};

private:
    void OnFrame() override { UpdateEvent(); }

    void Dispatch();
    // These two fail when the event has no such argument.
    const std::string& TextArgument(std::size_t aPosition) const;
    int NumberArgument(std::size_t aPosition) const;
    Ref<BaseObject> GetSubjectActor() const;
    bool IsResetCodeTyped() const;

    void StartNewGame();
    void ContinueGame() const;
    void LeaveMenuFor(std::string_view aScene) const;
    void GoToTitle() const;
    void ShowMessage() const;
    void PlayNamedSound() const;
    void WarpBall(std::string_view aZone, float aOffset) const;
    void UseItem() const;
    void DeleteRecord();
    void DeleteAllRecords();
    void Resurrect();
    void CreateCharacter();
    void DeleteDataSlot() const;
};

} // namespace tumble
