#pragma once

#include "actors/CharacterEnums.h"
#include "ui/UIBase.h"

namespace tumble {

class NpcPlayer;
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
    Ref<NpcPlayer> m_CharCreateModel;
    // Whether the preview is stripped.
    bool m_bBodyCleard = false;

protected:
    void FindPreview();
    void ShowSlotLooks() const;

private:
    void StepHair(int aStep);
    void StepBread(int aStep);
    void StepHairColor(int aStep);
    void StepSkinColor(int aStep);
    void SelectGender(eGENDER aGender);
};

} // namespace tumble
