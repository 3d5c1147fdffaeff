#pragma once

#include "actors/CharacterEnums.h"
#include "ui/UIBase.h"

namespace tumble {

class CharacterObject;
class PlayerDataManager;
class PreviewPerson;
class UiText;

// What the creation screen and the appearance screen share: a preview, and the buttons that change its looks.
// Every change goes into the current save slot at once.
class LooksScreen : public UIBase {
public:
    static void Describe(TypeBuilder<LooksScreen>& aType);

    void HairPrevButton();
    void HairNextButton();
    void BreadPrevButton();
    void BreadNextButton();
    void HairColorPrevButton();
    void HairColorNextButton();
    void SkinColorPrevButton();
    void SkinColorNextButton();
    void ManSelectButton() { SelectGender(eGENDER::MALE); }
    void WomanSelectButton() { SelectGender(eGENDER::FEMALE); }
    void SetGenderText() const;

    bool OnLeftHandButton() override;

    Ref<UiText> m_GenderText;
    Ref<PreviewPerson> m_CharCreateModel;
    // Whether the preview is stripped.
    bool m_bBodyCleard = false;

protected:
    void FindPreview();
    void ShowSlotLooks() const;

private:
    // Takes the step on the preview, and stores where it has led.
    void Cycle(int (CharacterObject::*aStep)(), void (PlayerDataManager::*aStore)(int)) const;
    void UncoverHair() const;
    void SelectGender(eGENDER aGender);
};

} // namespace tumble
