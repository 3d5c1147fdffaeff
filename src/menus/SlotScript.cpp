/*
 * Draws the contents of one grid cell: the item's icon, the frame of its enchantment and the small
 * corner text. ShowItem decides whether there is anything to show and leaves the sizing to
 * ShowIcon.
 */
#include "menus/SlotScript.h"

#include "core/graphics/GraphicsUtility.h"
#include "data/items/ItemBase.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"

namespace tumble {

namespace {

constexpr float kIconLength = 42;
constexpr float kMostEnlargement = 3;

} // namespace

void SlotScript::Describe(TypeBuilder<SlotScript>& aType)
{
    aType.Field("m_IconSmallText", &SlotScript::m_IconSmallText)
        .Field("m_MainImage", &SlotScript::m_MainImage)
        .Field("m_EnchantImage", &SlotScript::m_EnchantImage)
        .Method("OnSlotDown", &SlotScript::OnSlotDown);
}

bool SlotScript::ShowItem(const ItemBase& aItem) const
{
    // An item counts as blank when its name in the current language is empty. Its images are then
    // switched off, and their old sprites stay unseen.
    const bool lReal = !aItem.GetCurrentLocalName().empty();
    m_MainImage->SetEnabled(lReal);
    m_EnchantImage->SetEnabled(lReal);
    if (lReal) {
        ShowIcon(aItem.GetItemIcon());
        m_EnchantImage->SetSprite(
            GraphicsUtility::Instance().GetEnchantSprites().at(std::size_t(aItem.m_eEnchantType)));
        m_EnchantImage->SetColor(GraphicsUtility::GetEnchantTypeToBgSlotColor(aItem.m_eEnchantType));
        m_EnchantImage->SizeToSprite();
    }
    return lReal;
}

void SlotScript::ShowIcon(AssetRef<Sprite> aIcon) const
{
    m_MainImage->SetSprite(std::move(aIcon));
    // Back to the sprite's size before each enlargement, or a cell redrawn every frame would keep
    // growing.
    m_MainImage->SizeToSprite();

    // A piece of armour is its own icon, and a glove is hardly ten units long.
    UiRect& lRect = *m_MainImage->GetComponent<UiRect>();
    // The floor of 1 keeps the division below from dividing by zero.
    const float lLength = std::max({lRect.GetSize().x, lRect.GetSize().y, 1.0F});
    // Both sides grow by one factor. A length of 21 doubles to 42, 10 stops at three times and
    // reaches 30, and 60 stays as it is, since icons are never shrunk.
    lRect.SetSize(lRect.GetSize() * std::clamp(kIconLength / lLength, 1.0F, kMostEnlargement));
}

void SlotScript::ShowSmallText(std::string_view aText) const
{
    m_IconSmallText->SetEnabled(!aText.empty());
    m_IconSmallText->SetText(aText);
}

} // namespace tumble
