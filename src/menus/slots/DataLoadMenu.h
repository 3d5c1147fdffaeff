#pragma once

#include "ui/UIBase.h"

namespace tumble {

class DataSlot;
class UiText;

// The list of save slots, from which one can be started or erased. The selected slot becomes the current one.
class DataLoadMenu : public UIBase {
public:
    static void Describe(TypeBuilder<DataLoadMenu>& aType);

    void SetDataSlot();
    void DoDataLoad();
    void OnDeleteDataPopup();
    // False when the file could not be deleted, which the player has been told.
    bool DeleteSelectData();
    void OnClose();

    void OnFadeInStart() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnReflesh() override;
    bool OnEnterButton() override;
    bool OnLeftHandButton() override { return OnEnterButton(); }
    bool OnRightHandButton() override;
    bool OnDirButtonRelease() override;

    std::vector<Ref<DataSlot>> m_Dataslots;
    Ref<UiText> m_DataLoadText;
    Ref<DataSlot> m_LastSelectedSlot;

private:
    // False without a selection.
    bool MakeSelectedSlotCurrent() const;
    void Refill();
};

} // namespace tumble
