#pragma once

#include "platform/objects/Component.h"

namespace tumble {

class DataLoadMenu;
class UiText;

// The button of one save slot, with five lines about it.
class DataSlot : public Component {
public:
    static void Describe(TypeBuilder<DataSlot>& aType);

    void SetData();
    void SetNoData();
    void OnClick();
    void OnSelect();

    Ref<DataLoadMenu> m_DataLoadMenu;
    int m_nSlotNumber = 0;
    Ref<UiText> m_NameText;
    Ref<UiText> m_LevelText;
    Ref<UiText> m_LocalText;
    Ref<UiText> m_ExpText;
    Ref<UiText> m_GenderText;

private:
    void OnFrame() override;
};

} // namespace tumble
