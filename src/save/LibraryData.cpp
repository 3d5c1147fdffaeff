/*
 * Fills the record of a finished life from a character, prints its journal and works out from its
 * fame what it comes back as. GetStation is the shared step: it finds the fame's place in the
 * table of ResultStringManager and gives a zone and a title together. GetSpawnZone takes the zone,
 * and GetSpawnObjectString builds on the title, so the place and the person of a rebirth agree.
 */
#include "save/LibraryData.h"

#include "actors/character/CharacterObject.h"
#include "actors/sensors/SpawnArea.h"
#include "data/ConstStringsManager.h"
#include "data/DurationText.h"
#include "data/items/ItemBase.h"
#include "data/results/ResultStringManager.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "save/PlayerDataManager.h"

namespace tumble {

namespace {

// The station in life that a fame earns. Without a title there is nothing to be reborn as.
struct Station {
    SPAWN_AREA_TYPE mZone = SPAWN_AREA_TYPE::BEGIN_TOWN;
    std::string_view mTitleKey;
};

// Each station below the highest spans two rows of the fame table.
constexpr std::array<Station, 5> kStations{{
    {SPAWN_AREA_TYPE::BEGIN_TOWN, "Farmer"},
    {SPAWN_AREA_TYPE::SLAVE_WORKING_AREA, "Slave"},
    {SPAWN_AREA_TYPE::TOWN, "Farmer"},
    {SPAWN_AREA_TYPE::TOWN, "Marchant"},
    {SPAWN_AREA_TYPE::NOBLE_TOWN, "Noble"},
}};
// Kept out of the array because it has no upper bound: it starts at the last row of the fame
// table.
constexpr Station kHighestStation{SPAWN_AREA_TYPE::CASTLE, "Officer"};

// Station i runs from the fame of row 2i up to, but not including, that of row 2i + 2. If rows 2
// and 4 hold 100 and 300, a fame of 250 gives kStations[1], "Slave", and 300 belongs to the next.
// The first step of the loop reads row 10, so the table needs at least eleven rows, or at()
// throws.
Station GetStation(int aFame)
{
    const std::vector<FameStringData>& lRanks = ResultStringManager::Instance().mListFameStringData;
    if (aFame >= lRanks.at(lRanks.size() - 1).mFame) {
        return kHighestStation;
    }
    // The test lowers i before the body runs, so the body sees 4 down to 0 and the unsigned index
    // ends without wrapping.
    for (std::size_t i = kStations.size(); i-- > 0;) {
        if (aFame >= lRanks.at(2 * i).mFame && aFame < lRanks.at(2 * i + 2).mFame) {
            return kStations[i];
        }
    }
    // Reached when no range holds the fame, such as one below the first row: the zone is
    // BEGIN_TOWN and the title is empty.
    return {};
}

} // namespace

void LibraryData::Describe(TypeBuilder<LibraryData>& aType)
{
    // A field added to the record is not described until it gets a line here.
    aType.Field("mIndex", &LibraryData::mIndex)
        .Field("mName", &LibraryData::mName)
        .Field("mContents", &LibraryData::mContents)
        .Field("mResultMoral", &LibraryData::mResultMoral)
        .Field("mResultFame", &LibraryData::mResultFame)
        .Field("mPassingTime", &LibraryData::mPassingTime)
        .Field("mCombo", &LibraryData::mCombo)
        .Field("mHitCountTheKing", &LibraryData::mHitCountTheKing)
        .Field("mHairColor", &LibraryData::mHairColor)
        .Field("mSkinColor", &LibraryData::mSkinColor)
        .Field("mHairStyle", &LibraryData::mHairStyle)
        .Field("mBreadStyle", &LibraryData::mBreadStyle)
        .Field("mGender", &LibraryData::mGender)
        .Field("mEquipments", &LibraryData::mEquipments)
        .Field("mDied", &LibraryData::mDied);
}

void LibraryData::SetCharInfo(CharacterObject& aCharacterObject)
{
    mHairColor = aCharacterObject.GetHairColor();
    mSkinColor = aCharacterObject.GetSkinColor();
    mHairStyle = aCharacterObject.GetHairStyle();
    mBreadStyle = aCharacterObject.GetBreadStyle();
    mGender = static_cast<int>(aCharacterObject.m_eGender);
    PlayerDataManager::Instance().DoRefreshIndexes();
    // Positions are kept, so slot i of the character is slot i of the record. An empty slot
    // becomes -1, because 0 is the index of a real item.
    for (std::size_t i = 0; i < mEquipments.size(); ++i) {
        const std::shared_ptr<ItemBase>& lItem = aCharacterObject.m_Equipments[i];
        mEquipments[i] = lItem ? lItem->m_nIndex : -1;
    }
}

// "Farmer+Ann+Bob+Kill|" becomes one line: the text of key "Kill", filled with the text of key
// "Farmer", then "Ann" and "Bob" as they are.
std::string LibraryData::GeneratePrintingText() const
{
    std::string lText;
    for (const std::string& lResult : Split(mContents, "|")) {
        const std::vector<std::string> lWords = Split(lResult, "+");
        // A piece with fewer than four parts is skipped, as is an empty one after the last "|".
        if (lWords.size() > 3) {
            lText +=
                Format(ConstString(Trim(lWords[3])), ConstString(Trim(lWords[0])), Trim(lWords[1]), Trim(lWords[2])) +
                "[n]";
        }
    }
    // The passing time is told only when at least one result was printed; the words on fame and
    // morality follow either way.
    lText += lText.empty() ? ConstString("NothingHappen") : GetTimeTextDescription(mPassingTime);
    return lText + "[b][n]" + ResultStringManager::Instance().GetDescText(mResultFame, mResultMoral);
}

std::string LibraryData::GetTimeTextDescription(float aTotalSec)
{
    return DescribeDuration(aTotalSec, "Library_PassingTime");
}

SPAWN_AREA_TYPE LibraryData::GetSpawnZone() const
{
    return GetStation(mResultFame).mZone;
}

std::string LibraryData::GetSpawnObjectString() const
{
    // Asks by fame alone, so a wicked life is not reborn as a monster: a merchant's fame gives
    // "Marchant_Reborn". An empty title stays empty, without the suffix.
    const std::string lTitle = GetFameToTitleStringKey(true);
    return lTitle.empty() ? lTitle : lTitle + "_Reborn";
}

std::string LibraryData::GetFameToTitleStringKey(bool aOnlyFame) const
{
    // A morality of 0 is not yet wicked. At -5 with the highest fame, the answer is "Monster", or
    // "Officer" when aOnlyFame is set.
    return std::string(mResultMoral < 0 && !aOnlyFame ? "Monster" : GetStation(mResultFame).mTitleKey);
}

} // namespace tumble
