#pragma once

#include "data/CsvRow.h"
#include "platform/objects/Component.h"
#include "world/events/GameEvent.h"
#include "world/events/NpcContents.h"

#include <map>

namespace tumble {

// Something in a field that the player uses with the event key: a talker, a shop, a warp, a door or a pickup.
// Most have a talk script, a table of lines grouped into boxes. The object's place in it is kept in the save under
// the script's name, and a row of one script can move another, which is how talks unlock each other.
class EventObject : public Component {
public:
    static constexpr const char* kSpeakerColor = "orange";
    static constexpr int kTalkFontSize = 40;

    static void Describe(TypeBuilder<EventObject>& aType);

    // Uses the object. Answers whether the caller should save.
    virtual bool StartEventContents();
    static bool IsSaveEvent(eOBJECT_EVENT_TYPE aObject);
    // The story box's key action. Answers whether that closed the box.
    bool NextTalking();
    // Follows a finished box. What comes next is up to the story box, once it has faded out.
    void StartEvent() {}
    void SetTargetEvent();
    void ItemTake();

    void ReadingNpcData(const std::string& aTalkFilePath);
    void ReadingNpcTalkingContents(const CsvRow& aItemNodes, int aItor);

    // Of the current row. Without one, the texts say so and the rest answer none or -1.
    NpcContents GetNpcContents() const;
    eOBJECT_TALKING_EVENT GetTalkingEvent() const;
    std::string GetTalkingText() const;
    std::string GetTalkerName() const;
    eEVENT GetEvent() const;
    std::string GetTargetFileName() const;
    int GetTargeIndex() const;
    int GetTargetTalkindex() const;

    int GetTalkBoxIndex() const { return m_nTalkBoxindex; }
    void SetTalkBoxIndex(int aTalkBoxIndex) { m_nTalkBoxindex = aTalkBoxIndex; }
    int GetIndex() const { return m_nIndex; }
    void SetIndex(int aTalkIndex) { m_nIndex = aTalkIndex; }
    void SetFileName(std::string_view aStrFileName) { m_strFileName = aStrFileName; }

    // The talk script, under "DataTable/CSV/".
    std::string m_strFileName;
    eOBJECT_EVENT_TYPE m_eOnceMsgEvent = eOBJECT_EVENT_TYPE::NONE;
    // Turns to the player when used.
    bool m_bChangeDir = false;
    // The text keys and the speaker's colour of a message that needs no script.
    std::string m_strOnceMsgKey;
    std::string m_strOnceMsgNameKey;
    std::string m_strOnceMsgColor;
    Ref<Entity> m_LocalWarpTarget;
    bool m_bWarpInSide = false;
    int m_nTalkBoxindex = 0;
    int m_nIndex = 0;
    // 1 once it has been used.
    int m_nFlag = 0;
    std::string m_strLocationKey;
    // What a pickup gives or a shop sells.
    std::vector<int> m_listHavingItemIndex;
    std::vector<int> m_listTeachersSkillShopIndex;
    std::map<int, NpcContents> m_DicTalkContents;
    std::vector<CsvRow> m_DicCSVData;

private:
    void OnFirstFrame() override;
    void OnTriggerBegin(Collider& aOther) override;
    void OnTriggerEnd(Collider& aOther) override;

    void FacePlayer() const;
    void RunContents();
    void TakeMessageKeysFromName();
    void ShowOnceMessage() const;
    void Warp() const;
    void OpenDoor();
    void CloseDoor();
    const NpcContents* FindCurrentRow() const;
    std::string DescribeMiss(std::string_view aLookup, std::string_view aMissing) const;
};

} // namespace tumble
