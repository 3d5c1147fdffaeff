// The skills that the player has learned, and the bar of quick skills.
#include "actors/player/PlayerBase.h"
#include "core/LogManager.h"
#include "data/skills/SkillData.h"
#include "platform/base/Strings.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

void PlayerBase::SetSkills()
{
    PlayerDataManager& lSave = PlayerDataManager::Instance();
    std::ranges::sort(lSave.GetListPlayerHavingSkillIndex());
    m_listLearnedSkillsData.clear();
    for (const int lIndex : lSave.GetListPlayerHavingSkillIndex()) {
        // An index unknown to SkillData is skipped, so fewer skills may be learned than the slot
        // lists.
        if (const std::shared_ptr<SkillBase> lSkill = SkillData::Instance().IndexToSkill(lIndex)) {
            AddSkillData(lSkill->CreateSkill());
        }
    }
    m_nQuickSkillIndexs = lSave.GetQuickSkillIndexs();
    m_nQuickSkillNumberSelectIndex = lSave.GetSelectedQuickSkillSlotIndex();
    // Comes last, because the selected skill is searched for among the learned skills filled in
    // above.
    SetQuickSlotSkill();
}

void PlayerBase::SetQuickSlotSkill()
{
    UiObjectUtility::Instance().SetSkillIconImage(GetSelectedSkill().get());
}

std::shared_ptr<SkillBase> PlayerBase::GetSelectedSkill()
{
    // A reference, so the clamp below corrects the member itself: position 5 in a bar of 3 becomes
    // 2. An empty entry of -1 normally matches no learned skill and gives null.
    int& lPosition = m_nQuickSkillNumberSelectIndex;
    if (m_nQuickSkillIndexs.empty()) {
        lPosition = 0;
        m_nSelectedSkillIndex = -1;
        return nullptr;
    }
    LogManager::PushString(Format("## GetSelectedSkill [{0}]##", lPosition));
    lPosition = std::clamp(lPosition, 0, int(m_nQuickSkillIndexs.size()) - 1);
    m_nSelectedSkillIndex = m_nQuickSkillIndexs[lPosition];
    return GetSelectedSkill(m_nSelectedSkillIndex);
}

std::shared_ptr<SkillBase> PlayerBase::GetSelectedSkill(int aSkillIndex)
{
    const auto lFound = std::ranges::find(m_listLearnedSkillsData, aSkillIndex, &SkillBase::m_nIndex);
    return lFound != m_listLearnedSkillsData.end() ? *lFound : nullptr;
}

void PlayerBase::SkillNext()
{
    const int lNext = std::max(m_nQuickSkillNumberSelectIndex, 0) + 1;
    // Wraps round: in a bar of 3, position 2 leads to 0. An empty bar also gives 0.
    m_nQuickSkillNumberSelectIndex = lNext < std::ssize(m_nQuickSkillIndexs) ? lNext : 0;
    SetQuickSlotSkill();
}

void PlayerBase::SkillPrevious()
{
    const int lNow = m_nQuickSkillNumberSelectIndex;
    // Position 0 in a bar of 3 leads to 2. An empty bar gives -1, which GetSelectedSkill sets back
    // to 0.
    m_nQuickSkillNumberSelectIndex = (lNow > 0 ? lNow : int(m_nQuickSkillIndexs.size())) - 1;
    SetQuickSlotSkill();
}

bool PlayerBase::DoSelectedSkill()
{
    const std::shared_ptr<SkillBase> lSkill = GetSelectedSkill();
    if (!lSkill) {
        return false;
    }
    if (!isEnoughMana(lSkill->m_nCost)) {
        SpwanNotEnoughMana();
        return false;
    }
    // The mana is spent only once the base class reports success. The result is true either way:
    // false means that there was no skill or too little mana.
    if (CharacterObject::DoSelectedSkill()) {
        SetAddMP(-lSkill->m_nCost);
    }
    return true;
}

} // namespace tumble
