/*
 * Reads the skill table into shared templates and finds them by index. Each row is first read into
 * a plain SkillBase, and CreateSkill then makes the copy that is kept.
 */
#include "data/skills/SkillData.h"

#include "data/CSVReader.h"

namespace tumble {

namespace {

SkillBase ReadSkill(const CsvRow& aRow)
{
    // Learning is free, but the column belongs to the format.
    aRow.GetCell("Price");

    SkillBase lSkill;
    lSkill.m_nIndex = aRow.GetInt("SkillIndex");
    lSkill.m_eSkillType = aRow.GetEnum<eSKILL_TYPE>("SkillType");
    lSkill.m_eHitingType = aRow.GetEnum<eHITING_TYPE>("HitingType");
    lSkill.m_eSoundClip = aRow.GetEnum<eFX_SOUND_CLIP>("SoundClip");
    lSkill.m_nData1 = aRow.GetInt("Data1");
    lSkill.m_nData2 = aRow.GetInt("Data2");
    lSkill.m_nData3 = aRow.GetInt("Data3");
    lSkill.m_nValue = aRow.GetInt("Value");
    lSkill.m_nCost = aRow.GetInt("Cost");
    lSkill.m_FuncName = aRow.GetText("FuncName");
    lSkill.m_fCastTime = aRow.GetLenientFloat("CastTime");
    lSkill.m_fKnockBack = aRow.GetLenientFloat("KnockBack");
    lSkill.m_fSpeed = aRow.GetLenientFloat("Speed");
    lSkill.m_fRange = aRow.GetLenientFloat("Range");
    lSkill.m_StrName = aRow.GetLocalText("_Name");
    lSkill.m_StrDesc = aRow.GetLocalText("_Desc");
    lSkill.m_bSpalsh = aRow.GetFlag("Splash");
    return lSkill;
}

} // namespace

void SkillData::LoadSkillDataList()
{
    // Drops only the list's own share: a template that someone still holds lives on, but is no
    // longer found by index.
    m_ListSkillBase.clear();
    for (const CsvRow& lRow : CSVReader::Read("DataTable/CSV/SkillDataBase")) {
        // Making a skill is what gives it its icon.
        m_ListSkillBase.push_back(ReadSkill(lRow).CreateSkill());
    }
}

// The pointer leads to the template itself, not to a copy. A change made through it would show for
// everyone who looks up that index, so whoever needs a skill of their own calls CreateSkill on the
// result.
std::shared_ptr<SkillBase> SkillData::IndexToSkill(int aIndex) const
{
    const auto lFound = std::ranges::find(m_ListSkillBase, aIndex, &SkillBase::m_nIndex);
    return lFound == m_ListSkillBase.end() ? nullptr : *lFound;
}

} // namespace tumble
