#pragma once

#include "platform/objects/Entity.h"

// Small things that the menus do to the objects of their templates. All of them pass over an absent object.
namespace tumble {

class UIBase;
class UiText;

void SetShown(const Ref<Entity>& aObject, bool aShown);
bool IsShown(const Ref<Entity>& aObject);
void ShowText(const Ref<UiText>& aText, std::string_view aValue);
// The same for the text at that path below the object.
void ShowText(const Ref<Entity>& aParent, std::string_view aPath, std::string_view aValue);
// "Name : value", with the text of that key.
std::string Labelled(std::string_view aKey, std::string_view aValue);
// Colours the object's own image.
void Tint(const Entity& aObject, const Color& aColor);
// Yellow for what is chosen, otherwise white.
void Highlight(const Entity& aObject, bool aChosen);

// For a screen that is done, to call every frame: the popup that finished it may still lie on top.
void CloseWhenOnTop(const UIBase& aScreen);

// The height of a scroll view's content that holds that many rows of cells.
float SlotLayerHeight(int aRows);
// Names the cell after its place in the grid, puts it under the layer, and makes the layer tall enough.
void PlaceSlot(Entity& aSlot, const Ref<Entity>& aLayer, int aX, int aY, int aRows);
void DestroySlots(const Ref<Entity>& aLayer);

} // namespace tumble
