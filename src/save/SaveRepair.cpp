#include "save/SaveRepair.h"

#include "actors/ActorFormulas.h"
#include "actors/character/CharacterObject.h"
#include "core/GlobalStatic.h"
#include "data/items/ItemDataList.h"
#include "data/skills/SkillData.h"
#include "menus/library/Library.h"
#include "platform/objects/Codec.h"
#include "platform/objects/TypeBuilder.h"
#include "save/SaveData.h"

#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace tumble {

namespace {

constexpr int kMostInventoryLines = 100;
// Units of one item: a stack of tonics or materials is one row however large, while each unit of anything else is a
// row, and a screen cell, of its own.
constexpr int kMostInAStack = 9999;
constexpr int kMostOfAnItem = 99;
// Of all items, which also holds for items that the table lacks.
constexpr std::size_t kMostUnits = kMostUnitsInABag;
// Far more than the talk scripts and the camps of the game, each of which has one record.
constexpr std::size_t kMostTalks = 1000;
constexpr std::size_t kMostCamps = 1000;
// Texts. A name holds no more letters than a name field takes, each of at most four bytes. A key names a talk
// script, a scene or a place, whose file names have at most 255 bytes, and a camp's key adds the camp's number.
constexpr std::size_t kMostNameBytes = std::size_t{GlobalStatic::MAX_NAME_LETTERS} * 4;
constexpr std::size_t kMostKeyBytes = 512;
// As play writes the time of a save: "yyyy-MM-dd HH:mm".
constexpr std::size_t kMostDateBytes = 16;
// What a character lacks when its slot has none, as a new one begins.
constexpr int kBeginningAttribute = 10;
constexpr int kBeginningNextLevelExp = 100;

template <class T>
void Clamp(T& aValue, std::type_identity_t<T> aLeast, std::type_identity_t<T> aMost = std::numeric_limits<T>::max())
{
    aValue = std::clamp(aValue, aLeast, aMost);
}

// Keeps the first aMost letters of a text, whole.
void CutToLetters(std::string& aText, int aMost)
{
    int lLetters = 0;
    for (std::size_t i = 0; i < aText.size(); ++i) {
        const bool lBeginsALetter = (static_cast<unsigned char>(aText[i]) & 0xC0U) != 0x80U;
        if (lBeginsALetter && ++lLetters > aMost) {
            aText.resize(i);
            return;
        }
    }
}

template <class Record>
void RepairLooks(Record& aRecord)
{
    Clamp(aRecord.mGender, static_cast<int>(eGENDER::MALE), static_cast<int>(eGENDER::FEMALE));
    Clamp(aRecord.mHairColor, 0, static_cast<int>(CharacterObject::m_listHairColor.size()) - 1);
    Clamp(aRecord.mSkinColor, 0, static_cast<int>(CharacterObject::m_listSkinColor.size()) - 1);
}

// A slot without a character, or whose character lost its level, keeps all that it holds: its character is made one
// that can play, at level 1, with a new character's attributes where it has none.
void RepairCharacter(ObjectData& aStats)
{
    if (aStats.mLevel >= 1) {
        return;
    }
    aStats.mLevel = 1;
    for (int* lAttribute :
         {&aStats.mHealth, &aStats.mEndurance, &aStats.mStrength, &aStats.mDexterity, &aStats.mIntelligence}) {
        if (*lAttribute < 1) {
            *lAttribute = kBeginningAttribute;
        }
    }
    if (aStats.mNextLevelExp < 1) {
        aStats.mNextLevelExp = kBeginningNextLevelExp;
    }
}

void RepairStats(ObjectData& aStats)
{
    RepairLooks(aStats);
    CutToLetters(aStats.mName, GlobalStatic::MAX_NAME_LETTERS);
    Clamp(aStats.mLevel, 0, kHighestLevelOrAttribute);
    for (int* lAttribute : {&aStats.mHealth, &aStats.mEndurance, &aStats.mStrength, &aStats.mDexterity,
                            &aStats.mIntelligence, &aStats.mBelief, &aStats.mRemainStatValue}) {
        Clamp(*lAttribute, 0, kHighestLevelOrAttribute);
    }
    RepairCharacter(aStats);
    // A character without health could not live, and the load that one carries is divided by endurance.
    Clamp(aStats.mHealth, 1);
    Clamp(aStats.mEndurance, 1);
    for (int* lAmount : {&aStats.mGold, &aStats.mExp, &aStats.mNextLevelExp, &aStats.mAtk, &aStats.mDfn, &aStats.mMaxHp,
                         &aStats.mMaxMp}) {
        Clamp(*lAmount, 0);
    }
    for (float* lAmount :
         {&aStats.mKnockBackPower, &aStats.mMaxStamina, &aStats.mStamina, &aStats.mStaminaRefreshInterval}) {
        Clamp(*lAmount, 0);
    }
    Clamp(aStats.mHp, 0, aStats.mMaxHp);
    Clamp(aStats.mMp, 0, aStats.mMaxMp);
    Clamp(aStats.mInventoryLine, 0, kMostInventoryLines);
}

// Drops the units of an item beyond its limit, and points the worn items at the rows that they had before.
void CapItems(SaveData& aSave)
{
    struct Kind {
        bool stacks = false;
        bool makesRows = false;
        int units = 0;
    };
    std::unordered_map<int, Kind> lKinds;
    // The new place of each row, -1 for one that goes.
    std::vector<int> lNewRows;
    int lRowsKept = 0;
    std::size_t lKept = 0;
    for (std::size_t i = 0; i < aSave.mListPlayerHavingItemIndex.size(); ++i) {
        const int lIndex = aSave.mListPlayerHavingItemIndex[i];
        auto [lKind, lFirst] = lKinds.try_emplace(lIndex);
        if (lFirst) {
            const std::shared_ptr<ItemBase> lItem = ItemDataList::Instance().IndexToItem(lIndex);
            lKind->second.stacks = lItem->IsStackable();
            lKind->second.makesRows = lItem->m_eItemType != eITEM_TYPE::NOT_SET;
        }
        Kind& lUnits = lKind->second;
        const bool lKeep = ++lUnits.units <= (lUnits.stacks ? kMostInAStack : kMostOfAnItem) && lKept < kMostUnits;
        if (lUnits.makesRows && (!lUnits.stacks || lFirst)) {
            lNewRows.push_back(lKeep ? lRowsKept++ : -1);
        }
        if (lKeep) {
            aSave.mListPlayerHavingItemIndex[lKept] = lIndex;
            aSave.mListPlayerHavingItemEnchantType[lKept] = aSave.mListPlayerHavingItemEnchantType[i];
            aSave.mListPlayerHavingItemEnchantLevel[lKept] = aSave.mListPlayerHavingItemEnchantLevel[i];
            ++lKept;
        }
    }
    aSave.mListPlayerHavingItemIndex.resize(lKept);
    aSave.mListPlayerHavingItemEnchantType.resize(lKept);
    aSave.mListPlayerHavingItemEnchantLevel.resize(lKept);
    for (int& lRow : aSave.mEquipmentItemSlotNumbers) {
        if (lRow >= 0 && lRow < std::ssize(lNewRows)) {
            lRow = lNewRows[std::size_t(lRow)];
        }
    }
}

void RepairItems(SaveData& aSave)
{
    const std::size_t lUnits = aSave.mListPlayerHavingItemIndex.size();
    aSave.mListPlayerHavingItemEnchantType.resize(lUnits, static_cast<int>(eENCHANT_TYPE::NONE));
    aSave.mListPlayerHavingItemEnchantLevel.resize(lUnits, 0);
    CapItems(aSave);
    for (int& lEnchant : aSave.mListPlayerHavingItemEnchantType) {
        if (lEnchant < 0 || lEnchant >= static_cast<int>(eENCHANT_TYPE::MAX)) {
            lEnchant = static_cast<int>(eENCHANT_TYPE::NONE);
        }
    }
    for (int& lLevel : aSave.mListPlayerHavingItemEnchantLevel) {
        Clamp(lLevel, 0, GlobalStatic::CONST_MAX_WEAPON_UPGRADE);
    }
}

bool CanWear(int aItemIndex, std::size_t aSlot)
{
    return ItemDataList::Instance().IndexToItem(aItemIndex)->FitsSlot(static_cast<eEQUIPMENT_SLOT_TYPE>(aSlot));
}

void RepairEquipment(SaveData& aSave)
{
    const std::vector<int> lRows = aSave.GetInventoryRows();
    for (std::size_t i = 0; i < kEquipmentSlotCount; ++i) {
        int& lRow = aSave.mEquipmentItemSlotNumbers[i];
        if (lRow < 0 || lRow >= std::ssize(lRows) || !CanWear(lRows[lRow], i)) {
            lRow = -1;
        }
        aSave.mEquipmentItemIndexData[i] = lRow == -1 ? -1 : lRows[lRow];
    }
}

// Keeps the first of the items that share a key, in their order.
template <class T, class Key>
void KeepFirstOfEach(std::vector<T>& aItems, Key aKey)
{
    std::unordered_set<std::decay_t<std::invoke_result_t<Key, const T&>>> lSeen;
    std::erase_if(aItems, [&](const T& aItem) { return !lSeen.insert(aKey(aItem)).second; });
}

// Keeps the last of the items that share a key, in their order: the one that play reads.
template <class T, class Key>
void KeepLastOfEach(std::vector<T>& aItems, Key aKey)
{
    std::ranges::reverse(aItems);
    KeepFirstOfEach(aItems, aKey);
    std::ranges::reverse(aItems);
}

// Play learns a skill once, and puts it in the quick slots once.
void RepairSkills(SaveData& aSave)
{
    const auto lIsUnknown = [](int aIndex) { return !SkillData::Instance().IndexToSkill(aIndex); };
    std::erase_if(aSave.mListPlayerHavingSkillIndex, lIsUnknown);
    std::ranges::replace_if(aSave.mQuickSkillIndexs, lIsUnknown, -1);
    KeepFirstOfEach(aSave.mListPlayerHavingSkillIndex, std::identity());
    KeepFirstOfEach(aSave.mQuickSkillIndexs, std::identity());
    Clamp(aSave.mSelectedQuickSkillSlotIndex, -1, std::max(static_cast<int>(aSave.mQuickSkillIndexs.size()) - 1, 0));
}

// The first results of a life, each whole: the reader may have cut the last.
void RepairContents(std::string& aContents)
{
    std::size_t lEnd = 0;
    for (std::size_t lResults = 0; lResults < LibraryData::kMostResults; ++lResults) {
        const std::size_t lBar = aContents.find('|', lEnd);
        if (lBar == std::string::npos) {
            break;
        }
        lEnd = lBar + 1;
    }
    // Play ends every result with its bar; nothing else follows.
    aContents.resize(lEnd);
}

// Play keeps no more than the library and the resurrection allow; the first of them are kept.
void RepairRecords(LibraryList& aRecords, int aMost)
{
    if (std::ssize(aRecords) > aMost) {
        aRecords.resize(std::size_t(aMost));
    }
    for (const std::shared_ptr<LibraryData>& lRecord : aRecords) {
        RepairLooks(*lRecord);
        CutToLetters(lRecord->mName, GlobalStatic::MAX_NAME_LETTERS);
        RepairContents(lRecord->mContents);
        Clamp(lRecord->mResultFame, 0);
        Clamp(lRecord->mPassingTime, 0);
        Clamp(lRecord->mCombo, 0);
        Clamp(lRecord->mHitCountTheKing, 0);
        for (std::size_t i = 0; i < kEquipmentSlotCount; ++i) {
            if (!CanWear(lRecord->mEquipments[i], i)) {
                lRecord->mEquipments[i] = -1;
            }
        }
    }
}

// Play keeps one record of each talk and of each camp.
void RepairProgress(SaveData& aSave)
{
    KeepLastOfEach(aSave.mEventProgressData, [](const EventProgressData& aTalk) { return aTalk.mFileName; });
    KeepLastOfEach(aSave.mWayPointData, [](const WayPointData& aCamp) { return aCamp.mFileName; });
    for (EventProgressData& lProgress : aSave.mEventProgressData) {
        Clamp(lProgress.mTalkBoxindex, 0);
        Clamp(lProgress.mIndex, 0);
    }
    for (WayPointData& lCamp : aSave.mWayPointData) {
        if (lCamp.mState != eCAMP_STATE::Burn) {
            lCamp.mState = eCAMP_STATE::No_Burn;
        }
    }
}

} // namespace

int MostUnitsOf(const ItemBase& aItem)
{
    return aItem.IsStackable() ? kMostInAStack : kMostOfAnItem;
}

void RepairSaveData(SaveData& aSaveData)
{
    RepairStats(aSaveData.mObjectData);
    RepairItems(aSaveData);
    RepairEquipment(aSaveData);
    RepairSkills(aSaveData);
    RepairRecords(aSaveData.mListLibraryData, Library::CONST_MAX_COUNT);
    RepairRecords(aSaveData.mRealTimeSpwanObjectData, Library::CONST_REBORN_MAX_COUNT);
    RepairProgress(aSaveData);
}

Node::Shape ShapeOfASlot()
{
    const std::size_t lSkills = SkillData::Instance().GetSkillData().size();
    const Node::Shape lLimits{{"mListPlayerHavingItemIndex", kMostUnits},
                              {"mListPlayerHavingItemEnchantType", kMostUnits},
                              {"mListPlayerHavingItemEnchantLevel", kMostUnits},
                              {"mListPlayerHavingSkillIndex", lSkills},
                              {"mQuickSkillIndexs", lSkills},
                              {"mListLibraryData", Library::CONST_MAX_COUNT},
                              {"mRealTimeSpwanObjectData", Library::CONST_REBORN_MAX_COUNT},
                              {"mEventProgressData", kMostTalks},
                              {"mWayPointData", kMostCamps},
                              {"mName", Node::Most::Bytes(kMostNameBytes)},
                              {"mContents", Node::Most::Bytes(LibraryData::kMostContentBytes)},
                              {"mNameKey", Node::Most::Bytes(kMostKeyBytes)},
                              {"mFileName", Node::Most::Bytes(kMostKeyBytes)},
                              {"mLocationKey", Node::Most::Bytes(kMostKeyBytes)},
                              {"mWayPointName", Node::Most::Bytes(kMostKeyBytes)},
                              {"mLastLocalName", Node::Most::Bytes(kMostKeyBytes)},
                              {"mLastSaveDateTime", Node::Most::Bytes(kMostDateBytes)}};
    // The keys that the record writes, at every depth, with one of each kind of record in its lists. A list of fixed
    // length, such as the world map's places or the equipment's slots, keeps as many items as the record writes.
    static const Node::Shape sKeys = [] {
        SaveData lSample;
        lSample.mListLibraryData.push_back(std::make_shared<LibraryData>());
        lSample.mEventProgressData.emplace_back();
        lSample.mWayPointData.emplace_back();
        Node::Shape lKeys;
        const auto lCollect = [&](const auto& aSelf, const Node& aNode) -> void {
            for (const Node& lItem : aNode.IsList() ? aNode.Items() : std::vector<Node>()) {
                aSelf(aSelf, lItem);
            }
            for (const auto& [lKey, lValue] : aNode.IsMap() ? aNode.Entries() : std::vector<Node::Entry>()) {
                lKeys[lKey] = lValue.IsList() ? lValue.Items().size() : 0;
                aSelf(aSelf, lValue);
            }
        };
        lCollect(lCollect, codec::Write(lSample));
        return lKeys;
    }();
    Node::Shape lShape = sKeys;
    for (const auto& [lKey, lMost] : lLimits) {
        lShape.at(lKey) = lMost;
    }
    return lShape;
}

std::size_t LongestTextOfASlot()
{
    return LibraryData::kMostContentBytes;
}

} // namespace tumble
