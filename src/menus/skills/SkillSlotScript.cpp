/*
 * Ties one skill to one cell and to the skills screen above it. SetSkill stores the skill, finds
 * the screen and then refreshes, in that order, because the refresh asks the screen whether this
 * cell is the chosen one.
 */
#include "menus/skills/SkillSlotScript.h"

#include "data/skills/SkillBase.h"
#include "menus/MenuParts.h"
#include "menus/skills/SkillsInfo.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiImage.h"

namespace tumble {

void SkillSlotScript::Describe(TypeBuilder<SkillSlotScript>& aType)
{
    aType.Base<SlotScript>().Field("m_ChosenFrame", &SkillSlotScript::m_ChosenFrame);
}

void SkillSlotScript::SetSkill(std::shared_ptr<const SkillBase> aSkill)
{
    m_SkillBase = std::move(aSkill);
    ShowIcon(m_SkillBase->GetSkillIcon());
    OnInitializeInfo();
    OnUpdateInfo();
}

void SkillSlotScript::OnInitializeInfo()
{
    m_SkillsInfo = GetEntity().GetComponentAbove<SkillsInfo>();
}

void SkillSlotScript::OnUpdateInfo()
{
    ShowSmallText("");
    m_EnchantImage->SetEnabled(false);
    m_MainImage->SetEnabled(bool(m_SkillsInfo));
    // The number alone is not enough: on the trainer's screen a cell in each grid can carry the
    // same one.
    SetShown(m_ChosenFrame,
             m_SkillsInfo && m_SkillsInfo->IsChoosable(*this) && m_SkillsInfo->m_nSelectedSlotNumber == m_nSlotNumber);
}

void SkillSlotScript::OnSlotDown()
{
    // A cell that can't be chosen still shows its skill below, but leaves the selection as it was.
    if (m_SkillsInfo->IsChoosable(*this)) {
        m_SkillsInfo->m_nSelectedSlotNumber = m_nSlotNumber;
    }
    m_SkillsInfo->ShowSkill(*m_SkillBase);
}

} // namespace tumble
