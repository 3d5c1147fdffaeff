#include "data/TextSetter.h"

#include "data/ConstStringsManager.h"
#include "platform/objects/TypeBuilder.h"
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
    if (const Ref<UiText> lText = GetComponent<UiText>()) {
        // An object that is in a scene from its first moment may ask before the start-up steps have run.
        ConstStringsManager::Instance().LoadStringFiles();
        lText->SetText(m_strPreFix + ConstString(m_strStringKey) + m_strPostFix);
    }
}

} // namespace tumble
