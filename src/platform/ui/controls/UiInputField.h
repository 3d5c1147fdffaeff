#pragma once

#include "platform/ui/controls/UiControl.h"

namespace tumble {

class UiText;

// One line of text that is typed into while the field is selected. The caret is always at the end.
class UiInputField : public UiControl {
public:
    static void Describe(TypeBuilder<UiInputField>& aType);

    // A syllable that is still being composed counts.
    std::string GetText() const { return m_strText + m_strComposition; }
    void SetText(std::string_view aText);
    Ref<UiText> GetTextView() const { return m_TextView; }
    // Characters as they are seen; 0 for as many as the box holds.
    int GetLimit() const { return m_nLimit; }
    void SetLimit(int aLimit) { m_nLimit = aLimit; }

    std::string GetHandlerName() const override { return m_OnChange.GetName(); }

    // For the UI's own use.
    void Type(std::string_view aText);
    void Compose(std::string_view aText);
    void EraseLast();
    // Keeps a syllable that is still being composed.
    void EndEditing() { SetText(GetText()); }

private:
    void OnEnable() override;

    // As much of it as can be added within the limit and the box.
    std::string Admit(std::string_view aText) const;
    void Change(std::string aText, std::string aComposition);
    void Show() const;

    Ref<UiText> m_TextView;
    Ref<UiText> m_Placeholder;
    int m_nLimit = 0;
    UiHandler m_OnChange;

    std::string m_strText;
    std::string m_strComposition;
};

} // namespace tumble
