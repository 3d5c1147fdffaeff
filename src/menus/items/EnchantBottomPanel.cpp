/*
 * Prepares the smith's panel of ores: it writes the captions of the four buttons and keeps the
 * caption line that the ore buttons later fill. SetUpUI has to run before an ore is selected,
 * since that writes to m_CaptionText.
 */
#include "menus/items/EnchantBottomPanel.h"

#include "core/ObjectSearch.h"
#include "data/ConstStringsManager.h"
#include "menus/MenuParts.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

void EnchantBottomPanel::Describe(TypeBuilder<EnchantBottomPanel>& aType)
{
    aType.Method("OnClose", &EnchantBottomPanel::OnClose);
}

void EnchantBottomPanel::SetUpUI()
{
    m_BackGround = GetComponent<UiImage>();
    // The children are found by path, so renaming a button or its text in the layout means
    // changing the path here as well.
    ShowText(GetEntity(), "UpgradeButton/UpgradeText", ConstString("Ore"));
    ShowText(GetEntity(), "FlameButton/FlameText", ConstString("UnderWorldOre"));
    ShowText(GetEntity(), "ThunderButton/ThunderText", ConstString("SkyHighOre"));
    ShowText(GetEntity(), "NormalButton/NormalText", ConstString("SoftOre"));
    m_CaptionText = GetPart<UiText>(GetEntity().FindChild("MaterialsTitleText"));
    ShowText(m_CaptionText, "");
}

void EnchantBottomPanel::OnClose()
{
    UiObjectUtility::Instance().CloseLastUI();
}

} // namespace tumble
