/*
 * Draws a person from two arrays of numbers that another screen hands over. SetCharInfo keeps both
 * arrays and prepares the preview at once, and OnReflesh applies them after the frame, looks first
 * and equipment second. AllClearBody strips the figure, or runs OnReflesh again to bring it back
 * from the stored arrays.
 */
#include "menus/character/CharModelViewUI.h"

#include "combat/equipment/HandEquipControl.h"
#include "core/CommonGameEngine.h"
#include "core/LogManager.h"
#include "menus/character/PreviewPerson.h"
#include "platform/graphics/SpriteView.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

void CharModelViewUI::Describe(TypeBuilder<CharModelViewUI>& aType)
{
    aType.Base<UIBase>()
        .Field("m_CharCreateModel", &CharModelViewUI::m_CharCreateModel)
        .Method("AllClearBody", &CharModelViewUI::AllClearBody);
}

void CharModelViewUI::SetCharInfo(const std::array<int, 5>& aAppearance, const std::array<int, 8>& aModelEquipments)
{
    mAppearance = aAppearance;
    mModelEquipments = aModelEquipments;
    if (m_CharCreateModel) {
        m_CharCreateModel->Prepare();
    } else {
        LogManager::PushString("## m_CharCreateModelis null. ");
    }
    CommonGameEngine::Instance().CallAfterFrame([lView = Ref(this)] { lView->OnReflesh(); });
}

void CharModelViewUI::OnReflesh()
{
    UIBase::OnReflesh();
    if (!m_CharCreateModel) {
        return;
    }
    m_CharCreateModel->ShowLooks({mAppearance[CONST_HAIR_STYLE], mAppearance[CONST_BREAD_STYLE],
                                  mAppearance[CONST_HAIR_COLOR], mAppearance[CONST_SKIN_COLOR],
                                  mAppearance[CONST_GENDER]});
    m_CharCreateModel->Dress(mModelEquipments, true);
    // Comes after Dress, so each redraw ends with unlit hands whatever they were given to hold.
    // Both hand controls must exist and carry a SpriteView.
    for (const auto& lHand : {m_CharCreateModel->GetRightHandControl(), m_CharCreateModel->GetLeftHandControl()}) {
        lHand->GetComponent<SpriteView>()->material = Material(Shading::UNLIT);
    }
}

void CharModelViewUI::AllClearBody()
{
    // Flipped first, so the flag names the state now wanted: the first press makes it true and
    // strips.
    mBodyCleard = !mBodyCleard;
    if (!mBodyCleard) {
        OnReflesh();
    } else if (m_CharCreateModel) {
        m_CharCreateModel->Strip(true);
    }
}

} // namespace tumble
