/*
 * Changes the looks of a preview and keeps the current save slot in step with it. A derived screen
 * calls FindPreview when it opens, and ShowSlotLooks to draw what the slot holds. The style and
 * colour buttons go through Cycle, which steps the preview and stores the result, while the gender
 * buttons write the slot first and then the preview. Without a preview the screen still works, but
 * only the gender can be changed.
 */
#include "menus/character/LooksScreen.h"

#include "core/CommonGameEngine.h"
#include "core/LogManager.h"
#include "menus/MenuParts.h"
#include "menus/character/PreviewPerson.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiText.h"
#include "save/PlayerDataManager.h"

namespace tumble {

void LooksScreen::Describe(TypeBuilder<LooksScreen>& aType)
{
    aType.Base<UIBase>()
        .Method("HairPrevButton", &LooksScreen::HairPrevButton)
        .Method("HairNextButton", &LooksScreen::HairNextButton)
        .Method("BreadPrevButton", &LooksScreen::BreadPrevButton)
        .Method("BreadNextButton", &LooksScreen::BreadNextButton)
        .Method("HairColorPrevButton", &LooksScreen::HairColorPrevButton)
        .Method("HairColorNextButton", &LooksScreen::HairColorNextButton)
        .Method("SkinColorPrevButton", &LooksScreen::SkinColorPrevButton)
        .Method("SkinColorNextButton", &LooksScreen::SkinColorNextButton)
        .Method("ManSelectButton", &LooksScreen::ManSelectButton)
        .Method("WomanSelectButton", &LooksScreen::WomanSelectButton);
}

void LooksScreen::FindPreview()
{
    m_GenderText = GetPart<UiText>(GetEntity().FindDescendant("GenderText"));
    m_CharCreateModel = GetPart<PreviewPerson>(GetEntity().FindDescendant("CharCreateModel"));
    // The figure found here counts as dressed, whatever state the last visit ended in.
    m_bBodyCleard = false;
    if (m_CharCreateModel) {
        m_CharCreateModel->Prepare();
    } else {
        LogManager::PushString("## m_CharCreateModel is null. ");
    }
}

void LooksScreen::ShowSlotLooks() const
{
    if (m_CharCreateModel) {
        const PlayerDataManager& lSave = PlayerDataManager::Instance();
        // The values stand in the order of the members of PreviewPerson::Looks; all are plain int,
        // so a swapped pair would still compile.
        m_CharCreateModel->ShowLooks({lSave.GetHairStyle(), lSave.GetBreadStyle(), lSave.GetHairColor(),
                                      lSave.GetSkinColor(), lSave.GetGender()});
        // Brings back a helmet that UncoverHair took off.
        m_CharCreateModel->SetHelmView(true);
    }
}

// The preview decides which number comes next, and the slot only records it: if NextHairStyle
// returns 4, SetHairStyle receives 4. The two pointers must therefore belong to the same trait.
void LooksScreen::Cycle(int (CharacterObject::*aStep)(), void (PlayerDataManager::*aStore)(int)) const
{
    if (m_CharCreateModel) {
        (PlayerDataManager::Instance().*aStore)(((*m_CharCreateModel).*aStep)());
    }
}

void LooksScreen::UncoverHair() const
{
    // A helmet would hide the style being chosen. It stays off until ShowSlotLooks or
    // PreviewPerson::Dress shows it again.
    if (m_CharCreateModel) {
        m_CharCreateModel->SetHelmView(false);
        m_CharCreateModel->SetHairView(true);
    }
}

void LooksScreen::HairPrevButton()
{
    UncoverHair();
    Cycle(&CharacterObject::PrevHairStyle, &PlayerDataManager::SetHairStyle);
}

void LooksScreen::HairNextButton()
{
    UncoverHair();
    Cycle(&CharacterObject::NextHairStyle, &PlayerDataManager::SetHairStyle);
}

void LooksScreen::BreadPrevButton()
{
    Cycle(&CharacterObject::PrevBreadStyle, &PlayerDataManager::SetBreadStyle);
}

void LooksScreen::BreadNextButton()
{
    Cycle(&CharacterObject::NextBreadStyle, &PlayerDataManager::SetBreadStyle);
}

// Colour steps leave the helmet as it is; only the two hair style buttons uncover the hair.
void LooksScreen::HairColorPrevButton()
{
    Cycle(&CharacterObject::PrevHairColor, &PlayerDataManager::SetHairColor);
}

void LooksScreen::HairColorNextButton()
{
    Cycle(&CharacterObject::NextHairColor, &PlayerDataManager::SetHairColor);
}

void LooksScreen::SkinColorPrevButton()
{
    Cycle(&CharacterObject::PrevSkinColor, &PlayerDataManager::SetSkinColor);
}

void LooksScreen::SkinColorNextButton()
{
    Cycle(&CharacterObject::NextSkinColor, &PlayerDataManager::SetSkinColor);
}

void LooksScreen::SelectGender(eGENDER aGender)
{
    // The number comes from the button and not from the preview, so it is stored even when there
    // is none. It must be stored before SetGenderText, which reads the slot.
    PlayerDataManager::Instance().SetGender(int(aGender));
    if (m_CharCreateModel) {
        m_CharCreateModel->ChangeGender(aGender);
    }
    SetGenderText();
}

void LooksScreen::SetGenderText() const
{
    ShowText(m_GenderText,
             Labelled("Gender", CommonGameEngine::GetGenderText(PlayerDataManager::Instance().GetGender())));
}

bool LooksScreen::OnLeftHandButton()
{
    InvokeSelectObject();
    return true;
}

} // namespace tumble
