/*
 * Registers the component classes in three calls: canvases, groups and layouts first, then what is
 * drawn, then the controls, with UiControl listed ahead of the classes that name it as their base.
 */
#include "platform/ui/UiTypes.h"

#include "platform/objects/TypeBuilder.h"
#include "platform/text/WorldText.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLayouts.h"
#include "platform/ui/UiText.h"
#include "platform/ui/controls/UiButton.h"
#include "platform/ui/controls/UiInputField.h"
#include "platform/ui/controls/UiScrollView.h"
#include "platform/ui/controls/UiSlider.h"

namespace tumble {

void RegisterUiToolkitTypes()
{
    RegisterTypes<UiCanvas, UiGroup, UiMask, UiDispatcher, UiRect, UiList, UiGrid>();
    RegisterTypes<UiImage, UiText, UiSurface, UiModel, WorldText>();
    RegisterTypes<UiControl, UiButton, UiSlider, UiScrollbar, UiScrollView, UiInputField>();
}

} // namespace tumble
