/*
 * Shows the title picture for the current language and opens the title menu when the fade
 * animation reports its end. It registers itself with UiObjectUtility on its first frame, so that
 * a change of language can call SetTitle again, and removes itself there when disabled.
 */
#include "ui/screens/TitleDescriptControl.h"

#include "core/resources/ResourceLoader.h"
#include "data/Language.h"
#include "platform/base/Strings.h"
#include "platform/graphics/Sprite.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiImage.h"
#include "ui/UiObjectUtility.h"
#include "ui/screens/TitleControl.h"

namespace tumble {

void TitleDescriptControl::Describe(TypeBuilder<TitleDescriptControl>& aType)
{
    aType.Field("mTitleImage", &TitleDescriptControl::mTitleImage)
        .Method("EndOfFadeAnimation", &TitleDescriptControl::EndOfFadeAnimation)
        .Method("TitleParticleStart", &TitleDescriptControl::TitleParticleStart);
}

void TitleDescriptControl::OnFirstFrame()
{
    m_Launcher = UiObjectUtility::Instance();
    m_Launcher->mTitleDescriptControl = this;
    SetTitle();
}

// Through the kept reference, so that a world that is ending is not asked for a new launcher.
void TitleDescriptControl::OnDisable()
{
    if (m_Launcher) {
        m_Launcher->mTitleDescriptControl = nullptr;
    }
}

void TitleDescriptControl::SetTitle()
{
    // The path is built from the enumerator's name in lower case, so KOR leads to Title_kor, and a
    // new language needs a picture named in the same way.
    const std::string lPath = "Game/Gui/UIParts/Title_" + ToLower(EnumName(GetCurrentLanguage()));
    mTitleImage->SetSprite(ResourceLoader::Instance().LoadFromAsset<Sprite>(lPath));
    mTitleImage->SizeToSprite();
}

void TitleDescriptControl::EndOfFadeAnimation()
{
    UiObjectUtility::Instance().OpenUI<TitleControl>("Title/TitleControl", false);
}

} // namespace tumble
