/*
 * Offers a teacher's skills beside the player's own and asks whether to learn the chosen one.
 * InitSlot finds both grids, SlotsSetup turns the teacher's indexes into skills and cells, and the
 * inherited refresh adds the player's grid. The selected number is a position in
 * m_listLearnedShopSkillsData, read by OnUpdate for the button's caption and by TrainSkill for the
 * question. m_listTeachersSkillShopIndex has to be filled before SlotsSetup.
 */
#include "menus/skills/SkillsTrainShop.h"

#include "core/CommonGameEngine.h"
#include "data/ConstStringsManager.h"
#include "data/TextSetter.h"
#include "data/skills/SkillData.h"
#include "menus/MenuParts.h"
#include "menus/skills/SkillSlotScript.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/controls/UiControl.h"
#include "save/PlayerDataManager.h"
#include "ui/UiObjectUtility.h"
#include "world/rules/Prompts.h"

namespace tumble {

namespace {

constexpr Color kKnownTint{0.3F, 0.3F, 0.3F, 1};

bool IsKnown(const SkillBase& aSkill)
{
    return std::ranges::count(PlayerDataManager::Instance().GetListPlayerHavingSkillIndex(), aSkill.m_nIndex) > 0;
}

} // namespace

void SkillsTrainShop::Describe(TypeBuilder<SkillsTrainShop>& aType)
{
    aType.Base<SkillsInfo>().Method("TrainSkill", &SkillsTrainShop::TrainSkill);
}

void SkillsTrainShop::InitSlot()
{
    const Ref<Entity> lPanel = GetEntity().FindChild("SkillTrainer");
    m_TeachersSlotContentLayer = lPanel->FindChild("TeachersSkillsScrollView/Viewport/Content");
    m_SlotContentLayer = lPanel->FindChild("MySkillsScrollView/Viewport/Content");
    m_TrainSkill = lPanel->FindChild("TrainSkill");
    m_Close = lPanel->FindChild("Close");
    InitTooltip(*lPanel);
    // ClearSlots empties the player's layer, so m_SlotContentLayer must be found first. The
    // teacher's layer is emptied in SlotsSetup.
    ClearSlots();
}

void SkillsTrainShop::SlotsSetup()
{
    m_listLearnedShopSkillsData.clear();
    for (const int lIndex : m_listTeachersSkillShopIndex) {
        const std::shared_ptr<SkillBase> lSkill = SkillData::Instance().IndexToSkill(lIndex);
        if (!lSkill) {
            Fail(Format("a teacher offers skill {0}, which does not exist", lIndex));
        }
        // Offers keep the teacher's order, because a cell's number is also the position of its
        // skill in this list.
        m_listLearnedShopSkillsData.push_back(lSkill);
    }
    DestroySlots(m_TeachersSlotContentLayer);
    CreateSkillInfoSlots(m_listLearnedShopSkillsData, m_TeachersSlotContentLayer);
}

void SkillsTrainShop::CreateSkillInfoSlots(const SkillList& aSkills, const Ref<Entity>& aContent)
{
    for (const Ref<SkillSlotScript>& lSlot : LayOut(aSkills, aContent)) {
        // A greyed cell stays choosable: pressing it still selects it and shows its skill.
        if (IsKnown(*lSlot->m_SkillBase)) {
            Tint(lSlot->GetEntity(), kKnownTint);
            lSlot->m_MainImage->SetColor(colors::kGray);
        }
    }
}

bool SkillsTrainShop::IsChoosable(const SkillSlotScript& aSlot) const
{
    return aSlot.GetEntity().GetParent() == m_TeachersSlotContentLayer;
}

// Linking a grid selects its first cell. The tooltip must end on the skill that the button would teach.
void SkillsTrainShop::OnReflesh()
{
    SkillsInfo::OnReflesh();
    const int lOffered = int(m_listLearnedShopSkillsData.size());
    if (lOffered > 0) {
        // The teacher's cells have to come first in m_listSlots, as the number is limited by the
        // offers alone. With 3 offers, a selected 7 becomes 2.
        const Ref<SkillSlotScript> lSlot = m_listSlots.at(std::clamp(m_nSelectedSlotNumber, 0, lOffered - 1));
        CommonGameEngine::Instance().CallAfterFrame([lSlot] {
            // The cell may be gone by the time this runs, so the reference is tested here.
            if (lSlot) {
                Ui::Select(lSlot->GetComponent<UiControl>());
                lSlot->OnSlotDown();
            }
        });
    }
}

// The button says so when the chosen skill is known already, as the greyed cell does.
void SkillsTrainShop::OnUpdate()
{
    SkillsInfo::OnUpdate();
    const SkillBase* lChosen = GetChosenSkill();
    const char* lKey = lChosen && IsKnown(*lChosen) ? "Trainer_Known" : "Trainer_Learn";
    // The caption is refreshed only when its key changes, since this runs at every update.
    if (const Ref<TextSetter> lCaption = m_TrainSkill ? GetPart<TextSetter>(m_TrainSkill->FindChild("Text")) : nullptr;
        lCaption && lCaption->m_strStringKey != lKey) {
        lCaption->m_strStringKey = lKey;
        lCaption->OnRefresh();
    }
}

const SkillBase* SkillsTrainShop::GetChosenSkill() const
{
    // The number can be out of range, as when the teacher offers nothing; null then tells the
    // callers that no skill is chosen.
    if (m_nSelectedSlotNumber < 0 || m_nSelectedSlotNumber >= std::ssize(m_listLearnedShopSkillsData)) {
        return nullptr;
    }
    return m_listLearnedShopSkillsData[m_nSelectedSlotNumber].get();
}

void SkillsTrainShop::OnExit()
{
    UiObjectUtility::Instance().mCurrentSkillTrainerBase = nullptr;
    SkillsInfo::OnExit();
}

void SkillsTrainShop::TrainSkill()
{
    const SkillBase* lChosen = GetChosenSkill();
    if (!lChosen) {
        return;
    }
    const SkillBase& lSkill = *lChosen;
    if (IsKnown(lSkill)) {
        TellPlayerPlainly(ConstString("Already_Skill_Desc"));
    } else {
        // The event carries the skill's own index, not the position of its cell, so its meaning
        // does not hang on the grid.
        AskPlayer(ConstString("TrainThisSkill"), eEVENT::LEARN_SKILL, {ToText(lSkill.m_nIndex)});
    }
}

bool SkillsTrainShop::OnEnterButton()
{
    // Enter leads to the question here, where the base class closes the screen.
    TrainSkill();
    return true;
}

} // namespace tumble
