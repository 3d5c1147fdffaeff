#pragma once

#include "ui/UIBase.h"

#include <array>

namespace tumble {

class PreviewPerson;

// A person shown inside another screen, with the looks and the equipment of a record. It is never on the stack.
class CharModelViewUI : public UIBase {
public:
    // Positions in mAppearance.
    enum { CONST_HAIR_STYLE, CONST_BREAD_STYLE, CONST_HAIR_COLOR, CONST_SKIN_COLOR, CONST_GENDER };

    static void Describe(TypeBuilder<CharModelViewUI>& aType);

    // The preview is dressed at the end of the frame.
    void SetCharInfo(const std::array<int, 5>& aAppearance, const std::array<int, 8>& aModelEquipments);
    // Strips the preview, or dresses it again.
    void AllClearBody();

    void OnReflesh() override;

    Ref<PreviewPerson> m_CharCreateModel;
    std::array<int, 5> mAppearance{};
    std::array<int, 8> mModelEquipments{};
    bool mBodyCleard = false;
};

} // namespace tumble
