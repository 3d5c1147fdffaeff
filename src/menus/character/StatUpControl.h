#pragma once

#include "ui/UIBase.h"

#include <array>

namespace tumble {

// The screen on which stat points are spent. The plan lives here alone until it is applied.
class StatUpControl : public UIBase {
public:
    static constexpr int kRowCount = 6;

    static void Describe(TypeBuilder<StatUpControl>& aType);

    void SetMenuIndex(int aIndex);
    // Select the row, and take a point out of it or put one into it.
    void MenuLeftIndex(int aIndex);
    void MenuRightIndex(int aIndex);
    bool IsStatDecreaseCondition(int aIndex) const;
    void SetText();
    void ApplyStat();
    void Close();

    void OnFadeInStart() override;
    void OnUpdate() override;
    void OnExit() override;
    bool OnBackButton() override;
    bool OnEnterButton() override;
    bool OnDirLeftButton() override;
    bool OnDirRightButton() override;
    bool OnDirUpButtonRelease() override;
    bool OnDirDownButtonRelease() override;

    Ref<Entity> m_StatUpMenu;
    Ref<Entity> m_RemainStatValue;
    Ref<Entity> m_StatControlMenu;
    // The rows and the points planned for them, in the order of eSTAT_LIST.
    std::array<Ref<Entity>, kRowCount> m_StatList;
    std::array<int, kRowCount> m_nModifyStat{};
    int m_nRemainStat = 0;
    int m_nIndex = 0;

private:
    bool m_bApplied = false;
};

} // namespace tumble
