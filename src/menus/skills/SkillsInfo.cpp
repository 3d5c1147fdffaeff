/*
 * Lists the player's learned skills as a grid and edits the quick list. On opening, OnFadeInStart
 * binds the player and InitSlot finds the panel's parts; OnEnter then refreshes, which lays out
 * the cells. Pressing a cell sets m_nSelectedSlotNumber and fills the tooltip, and AddOrRemoveSlot
 * acts on that number. The trainer's screen reuses the layout and the tooltip with its own
 * InitSlot and IsChoosable.
 */
#include "menus/skills/SkillsInfo.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonGameEngine.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "data/ConstStringsManager.h"
#include "data/skills/SkillBase.h"
#include "menus/MenuParts.h"
#include "menus/skills/SkillSlotScript.h"
#include "platform/base/Strings.h"
#include "platform/content/Template.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiText.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

namespace {

PlayerBase& Player()
{
    return *CommonObjectUtility::Instance().GetPlayerBase();
}

} // namespace

void SkillsInfo::Describe(TypeBuilder<SkillsInfo>& aType)
{
    aType.Base<UIBase>()
        .Field("m_SlotTemplate", &SkillsInfo::m_SlotTemplate)
        .Field("m_VerticalScroll", &SkillsInfo::m_VerticalScroll)
        .Method("OnAddOrRemoveSlot", &SkillsInfo::OnAddOrRemoveSlot)
        .Method("OnClear", &SkillsInfo::OnClear)
        .Method("OnClose", &SkillsInfo::OnClose);
}

void SkillsInfo::OnFadeInStart()
{
    UIBase::OnFadeInStart();
    m_UsingObject = CommonObjectUtility::Instance().GetPlayerBase();
    // InitSlot is virtual, so a derived screen finds its own panel here. It has to run before
    // OnReflesh, which places cells in the content layer that it finds.
    InitSlot();
}

void SkillsInfo::OnEnter()
{
    UIBase::OnEnter();
    OnReflesh();
}

void SkillsInfo::OnReflesh()
{
    UIBase::OnReflesh();
    if (m_UsingObject) {
        CreateSkillInfoSlots(m_SlotContentLayer);
    }
}

void SkillsInfo::OnUpdate()
{
    UIBase::OnUpdate();
    // Done at every update, so a change to the quick list shows on the cells without building them
    // again.
    QuickSlotColorUpdate();
}

void SkillsInfo::OnExit()
{
    UIBase::OnExit();
    UiObjectUtility::Instance().mCurrnetSkillsInfo = nullptr;
}

void SkillsInfo::InitSlot()
{
    const Ref<Entity> lPanel = GetEntity().FindChild("SkillsInfo");
    m_SlotContentLayer = lPanel->FindChild("SlotScrollView/Viewport/Content");
    m_AddQuickSlot = lPanel->FindChild("AddQuickSlot");
    m_QuickSlotClear = lPanel->FindChild("QuickSlotClear");
    m_Confirm = lPanel->FindChild("Confirm");
    ShowText(lPanel, "TitleText", ConstString("SkillsInfo"));
    ShowText(m_AddQuickSlot, "Text", ConstString("AddQuickSlot"));
    ShowText(m_QuickSlotClear, "Text", ConstString("QuickSlotClear"));
    ShowText(m_Confirm, "Text", ConstString("Confirm"));
    InitTooltip(*lPanel);
    ClearSlots();
}

void SkillsInfo::InitTooltip(Entity& aPanel)
{
    const auto lFind = [&aPanel](const std::string& aName) {
        const Ref<UiText> lText = GetPart<UiText>(aPanel.FindChild("Tooltip/" + aName));
        ShowText(lText, "");
        return lText;
    };
    m_SkillName = lFind("SklName");
    m_SkillType = lFind("SklType");
    m_SkillCost = lFind("SklCost");
    m_SkillDesc = lFind("SklDesc");
}

void SkillsInfo::ShowSkill(const SkillBase& aSkill) const
{
    ShowText(m_SkillName, Format(ConstString("SklName"), aSkill.GetCurrentLocalName()));
    // This takes two lookups: the enum's name is itself a string key, and the string found goes
    // into the line's format.
    ShowText(m_SkillType, Format(ConstString("SklType"), ConstString(EnumName(aSkill.m_eSkillType))));
    ShowText(m_SkillCost, Format(ConstString("SklCost"), aSkill.m_nCost));
    ShowText(m_SkillDesc, Format(ConstString("SklDesc"), aSkill.GetCurrentLocalDesc()));
}

bool SkillsInfo::IsChoosable(const SkillSlotScript& aSlot) const
{
    // The direct parent decides, so two grids on one screen can be told apart by their content
    // layers.
    return aSlot.GetEntity().GetParent() == m_SlotContentLayer;
}

void SkillsInfo::ClearSlots()
{
    DestroySlots(m_SlotContentLayer);
    m_listSlots.clear();
}

void SkillsInfo::CreateSkillInfoSlots(const Ref<Entity>& aContent)
{
    const auto& lLearned = m_UsingObject->GetLearnedSkillList();
    LayOut({lLearned.begin(), lLearned.end()}, aContent);
}

std::vector<Ref<SkillSlotScript>> SkillsInfo::LayOut(const SkillList& aSkills, const Ref<Entity>& aContent)
{
    // Must precede the loop, since AddSlot hands the row count on to PlaceSlot.
    m_nMaxY = GlobalStatic::GetListLineSize(int(aSkills.size()), m_nMaxX);
    std::vector<Ref<SkillSlotScript>> lSlots;
    for (int i = 0; i < std::ssize(aSkills); ++i) {
        // Cells fill row by row. With six columns, skill 8 lands in column 2 of row 1, all counted
        // from 0. A template without the slot component yields null and is left out.
        if (const Ref<SkillSlotScript> lSlot = AddSlot(aContent, i % m_nMaxX, i / m_nMaxX, i, aSkills)) {
            lSlots.push_back(lSlot);
        }
    }
    if (!lSlots.empty() && aContent) {
        CommonGameEngine::Instance().CallAfterFrame(
            [](const CallbackParams& aParams) { UiObjectUtility::Instance().SetSlotsNavigation(aParams); },
            {aContent, m_nMaxX, m_nMaxY});
    }
    return lSlots;
}

Ref<SkillSlotScript> SkillsInfo::AddSlot(const Ref<Entity>& aContent, int aX, int aY, int aNumber,
                                         const SkillList& aSkills)
{
    const Ref<SkillSlotScript> lSlot = m_SlotTemplate->Instantiate()->GetComponent<SkillSlotScript>();
    if (lSlot) {
        // The order matters. SetSkill looks for the screen above the cell, so the cell is placed
        // first, and it compares the cell's number with the selected one, so the number is set
        // before it too.
        PlaceSlot(lSlot->GetEntity(), aContent, aX, aY, m_nMaxY);
        lSlot->GetEntity().SetTag(GlobalStatic::UI_SELECT_CONTROLS);
        lSlot->m_nSlotNumber = aNumber;
        lSlot->SetSkill(aSkills.at(aNumber));
        m_listSlots.push_back(lSlot);
    }
    return lSlot;
}

void SkillsInfo::QuickSlotColorUpdate()
{
    for (const Ref<SkillSlotScript>& lSlot : m_listSlots) {
        lSlot->m_bQuickSkillSlot = std::ranges::count(Player().m_nQuickSkillIndexs, lSlot->m_SkillBase->m_nIndex) > 0;
        Highlight(lSlot->GetEntity(), lSlot->m_bQuickSkillSlot);
    }
}

void SkillsInfo::AddOrRemoveSlot()
{
    if (m_nSelectedSlotNumber == -1) {
        LogManager::PushString("## Selected -1 ! ##");
    }
    // The selected number serves as an index into m_listSlots, so a number outside the list does
    // nothing. The -1 logged above ends here too.
    if (m_nSelectedSlotNumber < 0 || m_nSelectedSlotNumber >= std::ssize(m_listSlots)) {
        return;
    }
    const int lSkill = m_listSlots[m_nSelectedSlotNumber]->m_SkillBase->m_nIndex;
    // One call toggles. std::erase answers how many entries it removed, and 0 means that the skill
    // was not on the list, so it goes to the end. From 4, 9 a call for skill 9 leaves 4, and the
    // next gives 4, 9 again.
    if (std::erase(Player().m_nQuickSkillIndexs, lSkill) == 0) {
        Player().m_nQuickSkillIndexs.push_back(lSkill);
    }
    Player().SetQuickSlotSkill();
}

void SkillsInfo::OnClear()
{
    Player().m_nQuickSkillIndexs.clear();
    // The selected position goes back to the start along with the list, before SetQuickSlotSkill
    // runs, as the old one has no entry left to point to.
    Player().m_nQuickSkillNumberSelectIndex = 0;
    Player().SetQuickSlotSkill();
}

void SkillsInfo::OnClose()
{
    UiObjectUtility::Instance().CloseLastUI();
}

bool SkillsInfo::OnBackButton()
{
    OnClose();
    return true;
}

bool SkillsInfo::OnEnterButton()
{
    return OnBackButton();
}

bool SkillsInfo::OnLeftHandButton()
{
    AddOrRemoveSlot();
    return true;
}

bool SkillsInfo::OnRightHandButton()
{
    OnClear();
    return true;
}

} // namespace tumble
