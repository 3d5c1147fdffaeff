#include "data/TextSetter.h"

#include "data/ConstStringsManager.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/text/WorldText.h"
#include "platform/ui/UiText.h"

namespace tumble {

void TextSetter::Describe(TypeBuilder<TextSetter>& aType)
{
    aType.Field("m_strStringKey", &TextSetter::m_strStringKey)
        .Field("m_strPreFix", &TextSetter::m_strPreFix)
        .Field("m_strPostFix", &TextSetter::m_strPostFix);
}

void TextSetter::OnRefresh()
{
    // An object that is in a scene from its first moment may ask before the start-up steps have run.
    ConstStringsManager::Instance().LoadStringFiles();
    const std::string lText = m_strPreFix + ConstString(m_strStringKey) + m_strPostFix;
    if (const Ref<UiText> lInScreen = GetComponent<UiText>()) {
        lInScreen->SetText(lText);
    } else if (const Ref<WorldText> lInWorld = GetComponent<WorldText>()) {
        lInWorld->text = lText;
    }
}

} // namespace tumble
