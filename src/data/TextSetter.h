#pragma once

#include "platform/objects/Component.h"

namespace tumble {

// Puts a constant string on the text of its object, whenever the object appears.
class TextSetter : public Component {
public:
    static void Describe(TypeBuilder<TextSetter>& aType);

    void OnRefresh();

    std::string m_strStringKey;
    std::string m_strPreFix;
    std::string m_strPostFix;

private:
    void OnEnable() override { OnRefresh(); }
    void OnFirstFrame() override { OnRefresh(); }
};

} // namespace tumble
