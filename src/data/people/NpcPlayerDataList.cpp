/*
 * Turns each row of the people table into one NpcPlayerData and finds rows again by their name
 * key. A lookup hands out a reference into the list, not a copy, so a reference kept across
 * another load would dangle, because loading clears the list first.
 */
#include "data/people/NpcPlayerDataList.h"

#include "data/CSVReader.h"

namespace tumble {

namespace {

// The initialisers must stand in the order in which NpcPlayerData declares its fields, as C++
// demands of designated ones. A field added to the struct but not named here silently keeps its
// default.
NpcPlayerData ReadPerson(const CsvRow& aRow)
{
    return {
        .m_strNameKey = aRow.GetText("Namekey"),
        .m_nGold = aRow.GetInt("Gold"),
        .m_nLevel = aRow.GetInt("Level"),
        .m_nExp = aRow.GetInt("Exp"),
        .m_nNextExp = aRow.GetInt("NextExp"),
        .m_nMaxHp = aRow.GetInt("MaxHp"),
        .m_nHp = aRow.GetInt("Hp"),
        .m_nMaxStamina = aRow.GetInt("MaxStamina"),
        .m_nStamina = aRow.GetInt("Stamina"),
        .m_nEndurance = aRow.GetInt("Endurance"),
        .m_nHealth = aRow.GetInt("Health"),
        .m_fAccSpeed = aRow.GetFloat("AccSpeed"),
        .m_fAttackRange = aRow.GetFloat("AttackRange"),
        .m_fMoveSpeedMin = aRow.GetFloat("MoveSpeedMin"),
        .m_fMoveSpeedMax = aRow.GetFloat("MoveSpeedMax"),
        .m_nDefaultPactNumber = aRow.GetInt("DefaultPactNumber"),
        .m_nHairStyle = aRow.GetInt("HairStyle"),
        .m_nBreadStyle = aRow.GetInt("BreadStyle"),
        .m_bSuperArmor = aRow.GetFlag("SuperArmor"),
        .m_fAnimationSpeed = aRow.GetFloat("AnimationSpeed"),
        .m_fScale = aRow.GetFloat("Scale"),
        .m_nArrayEquipments = aRow.GetIntPerMember<eEQUIPMENT_SLOT_TYPE>(),
        .m_nArrayStats = aRow.GetIntPerMember<eSTAT_LIST>(),
        .m_eCurrentAiType = aRow.GetEnum<eAI_TYPE>("AiType"),
        .m_bIsBoss = aRow.GetFlag("IsBoss"),
        .mTitleNameKey = aRow.GetText("TitleNameKey"),
        .mMoral = aRow.GetInt("Moral"),
        .mFame = aRow.GetInt("Fame"),
    };
}

} // namespace

void NpcPlayerDataList::LoadNpcPlayerDataList()
{
    m_ListObjectData.clear();
    for (const CsvRow& lRow : CSVReader::Read("DataTable/CSV/NpcPlayerDataList")) {
        m_ListObjectData.push_back(ReadPerson(lRow));
    }
}

const NpcPlayerData& NpcPlayerDataList::NameKeyToNPCData(std::string_view aNameKey) const
{
    // Static, so that the reference returned for an unknown key outlives the call. Every miss
    // shares this one object, with level 0, 0 health points, scale 1 and the AI disabled, so an
    // unknown key raises no error here.
    static const NpcPlayerData sNobody;
    const auto lFound = std::ranges::find(m_ListObjectData, aNameKey, &NpcPlayerData::m_strNameKey);
    return lFound == m_ListObjectData.end() ? sNobody : *lFound;
}

} // namespace tumble
