/*
 * Fills a sheet with the player's figure, items, skills and numbers. Opening and refreshing both
 * end in OnReflesh, which hands the player to a call made after the frame; that call unpacks the
 * parameter and passes the character to SetCharacterDetailData. From there the slots are rebuilt,
 * the preview is dressed and the texts are written. Nothing is kept between refreshes except the
 * slots, which are destroyed before new ones are made.
 */
#include "menus/character/MemberHireShopMenu.h"

#include "actors/player/PlayerBase.h"
#include "core/CommonGameEngine.h"
#include "core/CommonObjectUtility.h"
#include "core/GlobalStatic.h"
#include "data/ConstStringsManager.h"
#include "menus/MenuParts.h"
#include "menus/character/PreviewPerson.h"
#include "menus/items/Inventory.h"
#include "menus/skills/SkillSlotScript.h"
#include "menus/skills/SkillsInfo.h"
#include "platform/base/Strings.h"
#include "platform/content/Template.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiControl.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

void MemberHireShopMenu::Describe(TypeBuilder<MemberHireShopMenu>& aType)
{
    using Sheet = MemberHireShopMenu;
    aType.Base<UIAutoLinkBase>()
        .Field("m_NameValue", &Sheet::m_NameValue)
        .Field("m_GenderValue", &Sheet::m_GenderValue)
        .Field("m_LevelValue", &Sheet::m_LevelValue)
        .Field("m_HpValue", &Sheet::m_HpValue)
        .Field("m_MpValue", &Sheet::m_MpValue)
        .Field("m_StaminaValue", &Sheet::m_StaminaValue)
        .Field("m_HealthValue", &Sheet::m_HealthValue)
        .Field("m_EnduranceValue", &Sheet::m_EnduranceValue)
        .Field("m_StrValue", &Sheet::m_StrValue)
        .Field("m_DexValue", &Sheet::m_DexValue)
        .Field("m_IntValue", &Sheet::m_IntValue)
        .Field("m_BlfValue", &Sheet::m_BlfValue)
        .Field("m_AiTypeName", &Sheet::m_AiTypeName)
        .Field("m_AiInfoDesc", &Sheet::m_AiInfoDesc)
        .Field("m_JobValue", &Sheet::m_JobValue)
        .Field("m_Personality", &Sheet::m_Personality)
        .Field("m_PersonalityDesc", &Sheet::m_PersonalityDesc)
        .Field("m_CharCreateModel", &Sheet::m_CharCreateModel)
        .Field("mItemSlots", &Sheet::mItemSlots)
        .Field("mSkillSlots", &Sheet::mSkillSlots)
        .Field("m_SelectedInventory", &Sheet::m_SelectedInventory)
        .Field("m_SelectedSkillsInfo", &Sheet::m_SelectedSkillsInfo)
        .Field("m_ItemSlotTemplate", &Sheet::m_ItemSlotTemplate)
        .Field("m_SkillSlotTemplate", &Sheet::m_SkillSlotTemplate)
        .Method("OnClose", &Sheet::OnClose)
        .Method("OnHire", &Sheet::OnHire);
}

void MemberHireShopMenu::OnFadeInStart()
{
    UIBase::OnFadeInStart();
    OnReflesh();
}

void MemberHireShopMenu::OnReflesh()
{
    UIBase::OnReflesh();
    // Held as a Ref<CharacterObject> although it is the player, because std::any_cast matches the
    // stored type exactly. A Ref<PlayerBase> in the parameters would make
    // CallSetCharacterDetailData throw.
    const Ref<CharacterObject> lPlayer = CommonObjectUtility::Instance().GetPlayerBase();
    CommonGameEngine::Instance().CallAfterFrame(
        [lSheet = Ref(this)](const CallbackParams& aParams) { lSheet->CallSetCharacterDetailData(aParams); },
        {lPlayer});
}

void MemberHireShopMenu::OnExit()
{
    UIBase::OnExit();
    // The shared pointer is dropped on leaving, so that it does not go on naming a closed sheet.
    UiObjectUtility::Instance().mCurrentMemberHireShopMenu = nullptr;
}

void MemberHireShopMenu::CallSetCharacterDetailData(const CallbackParams& aParams)
{
    // Without a player the parameter holds an empty Ref. The cast still succeeds, the test fails,
    // and the sheet stays as it was.
    if (const auto lCharacter = std::any_cast<Ref<CharacterObject>>(aParams.at(0))) {
        SetCharacterDetailData(*lCharacter);
    }
}

void MemberHireShopMenu::SetCharacterDetailData(CharacterObject& aCharacter)
{
    // The linked parts are used from here on without a null check, so the links have to be made
    // before this runs.
    m_SelectedInventory->mUsingObject = aCharacter;
    m_SelectedSkillsInfo->m_UsingObject = aCharacter;
    CreateInventorySlots(aCharacter.mInventoryOwnersItemList, mItemSlots);
    CreateSkillSlots(aCharacter.GetLearnedSkillList(), mSkillSlots);
    ShowFigure(aCharacter);
    ShowNumbers(aCharacter);

    // A character whose AI is DISABLE has both lines hidden. Otherwise the enumerator's own name
    // is the key of the description, so a new AI type needs a string under its name.
    const bool lHasAi = aCharacter.m_eCurrentAiType != eAI_TYPE::DISABLE;
    m_AiTypeName->GetEntity().SetActive(lHasAi);
    m_AiInfoDesc->GetEntity().SetActive(lHasAi);
    if (lHasAi) {
        m_AiInfoDesc->SetText(ConstString(EnumName(aCharacter.m_eCurrentAiType)));
    }
}

void MemberHireShopMenu::ShowFigure(const CharacterObject& aCharacter) const
{
    EquipmentNumbers lWorn{};
    // Keeps the order of the equipment slots, so the number at a position is the index of the item
    // worn there, as Dress expects. EquipmentNumbers must be at least as long as m_Equipments,
    // since the copy does not check for room.
    std::ranges::transform(aCharacter.m_Equipments, lWorn.begin(), &ItemBase::m_nIndex);
    // Has to come first: it finds the body that Dress and ShowLooks then change.
    m_CharCreateModel->Prepare();
    m_CharCreateModel->Dress(lWorn, false);
    m_CharCreateModel->ShowLooks(PreviewPerson::LooksOf(aCharacter));
}

void MemberHireShopMenu::ShowNumbers(const CharacterObject& aCharacter) const
{
    ShowText(m_NameValue, aCharacter.GetName());
    ShowText(m_GenderValue, CommonGameEngine::GetGenderText(aCharacter));
    ShowText(m_LevelValue, ToText(aCharacter.GetLevel()));
    ShowText(m_HpValue, Format("{0}/{1}", aCharacter.GetHP(), aCharacter.GetMaxHP()));
    ShowText(m_MpValue, Format("{0}/{1}", aCharacter.GetMP(), aCharacter.GetMaxMP()));
    ShowText(m_StaminaValue, Format("{0}/{1}", aCharacter.GetStamina(), aCharacter.GetMaxStamina()));
    // The order must follow eSTAT_LIST from 0, because the position is cast to the enumerator: i =
    // 2 reads eSTAT_LIST(2) and writes it to m_StrValue.
    const std::array lAttributes{m_HealthValue, m_EnduranceValue, m_StrValue, m_DexValue, m_IntValue, m_BlfValue};
    for (std::size_t i = 0; i < lAttributes.size(); ++i) {
        ShowText(lAttributes[i], ToText(aCharacter.GetStat(eSTAT_LIST(i))));
    }
}

void MemberHireShopMenu::CreateInventorySlots(const std::vector<std::shared_ptr<ItemBase>>& aItems,
                                              const Ref<Entity>& aLayer)
{
    // Without this each refresh would add a second set of slots. Three items then give slots 0, 1
    // and 2, and an empty list leaves the layer empty.
    ClearSlotsItemSlot();
    for (int i = 0; i < std::ssize(aItems); ++i) {
        AddSlot(aLayer, i, i, m_ItemSlotTemplate);
    }
}

void MemberHireShopMenu::CreateSkillSlots(const std::vector<std::shared_ptr<SkillBase>>& aSkills,
                                          const Ref<Entity>& aLayer)
{
    ClearSlotSkillSlot();
    for (int i = 0; i < std::ssize(aSkills); ++i) {
        // A template whose script is not a SkillSlotScript still gets its numbered slot, but no
        // skill is put into it.
        if (const auto lSlot = AddSlot(aLayer, i, i, m_SkillSlotTemplate).As<SkillSlotScript>()) {
            lSlot->SetSkill(aSkills[i]);
        }
    }
}

Ref<SlotScript> MemberHireShopMenu::AddSlot(const Ref<Entity>& aLayer, int aPosition, int aNumber,
                                            const AssetRef<Template>& aTemplate)
{
    const Ref<SlotScript> lSlot = aTemplate->Instantiate(aLayer)->GetComponent<SlotScript>();
    // A template without a SlotScript leaves its new entity in the layer, unnumbered and unnamed,
    // and the caller gets an empty Ref.
    if (lSlot) {
        lSlot->m_nSlotNumber = aNumber;
        lSlot->GetEntity().SetName(GlobalStatic::GetSlotName(aPosition, 0));
        // Switched off rather than greyed: the cell is there to be read.
        lSlot->GetComponent<UiControl>()->SetEnabled(false);
    }
    return lSlot;
}

void MemberHireShopMenu::ClearSlotsItemSlot()
{
    DestroySlots(mItemSlots);
}

void MemberHireShopMenu::ClearSlotSkillSlot()
{
    DestroySlots(mSkillSlots);
}

void MemberHireShopMenu::OnClose()
{
    // Closes whichever screen is last, so it relies on this sheet being on top when the button is
    // pressed.
    UiObjectUtility::Instance().CloseLastUI();
}

bool MemberHireShopMenu::OnLeftHandButton()
{
    InvokeSelectObject();
    return true;
}

bool MemberHireShopMenu::OnRightHandButton()
{
    OnClose();
    return true;
}

} // namespace tumble
