/*
 * Shows, colours and closes parts of the menus, and lays out and clears the cells of their grids.
 * Most helpers test for an absent object first, so a screen can pass on what it looked up without
 * checking it.
 */
#include "menus/MenuParts.h"

#include "core/GlobalStatic.h"
#include "core/LogManager.h"
#include "core/ObjectSearch.h"
#include "data/ConstStringsManager.h"
#include "menus/SlotScript.h"
#include "platform/base/Strings.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "ui/UiObjectUtility.h"

namespace tumble {

void SetShown(const Ref<Entity>& aObject, bool aShown)
{
    if (aObject) {
        aObject->SetActive(aShown);
    }
}

bool IsShown(const Ref<Entity>& aObject)
{
    return aObject && aObject->IsActiveSelf();
}

void ShowText(const Ref<UiText>& aText, std::string_view aValue)
{
    if (aText) {
        aText->SetText(aValue);
    }
}

void ShowText(const Ref<Entity>& aParent, std::string_view aPath, std::string_view aValue)
{
    if (aParent) {
        // A path that leads to no text gives an empty reference, which the overload above ignores.
        ShowText(GetPart<UiText>(aParent->FindChild(aPath)), aValue);
    }
}

std::string Labelled(std::string_view aKey, std::string_view aValue)
{
    return Format("{0} : {1}", ConstString(aKey), aValue);
}

void Tint(const Entity& aObject, const Color& aColor)
{
    if (auto* lImage = aObject.FindComponent<UiImage>()) {
        lImage->SetColor(aColor);
    }
}

void Highlight(const Entity& aObject, bool aChosen)
{
    Tint(aObject, aChosen ? colors::kYellow : colors::kWhite);
}

void CloseWhenOnTop(const UIBase& aScreen)
{
    // Compares addresses, so only this very screen counts. While a popup covers it nothing
    // happens, and a later frame tries again.
    if (UIManager::Instance().GetLastUIBase() == &aScreen) {
        UiObjectUtility::Instance().CloseLastUI({}, {});
    }
}

float SlotLayerHeight(int aRows)
{
    // Five rows fit the window exactly, and must not scroll for the sake of the spare row.
    const auto lHeight = float((aRows + 1) * 53);
    // Rows are 53 high, plus one spare. Four rows give 265 and stay, five give 318 and become 300,
    // six give 371 and stay.
    return lHeight >= 300 && lHeight < 350 ? 300 : lHeight;
}

void PlaceSlot(Entity& aSlot, const Ref<Entity>& aLayer, int aX, int aY, int aRows)
{
    // The name is set before the layer is looked at, so a cell without a layer still gets one.
    aSlot.SetName(GlobalStatic::GetSlotName(aX, aY));
    if (!aLayer) {
        LogManager::PushString("m_SlotContentLayer is null!", eLogType::Error);
        return;
    }
    // Set again for each cell, so all cells of one grid should pass the same number of rows.
    aLayer->GetComponent<UiRect>()->SetHeight(SlotLayerHeight(aRows));
    aSlot.SetParent(aLayer, false);
}

// Children without a SlotScript stay, so a layer may hold other objects too.
void DestroySlots(const Ref<Entity>& aLayer)
{
    if (!aLayer) {
        return;
    }
    for (Entity* lChild : aLayer->GetChildren()) {
        if (lChild->FindComponent<SlotScript>()) {
            // Switched off, it gives up its place in the grid within this frame.
            lChild->SetActive(false);
            lChild->Destroy();
        }
    }
}

} // namespace tumble
