/*
 * Describes the UI's root components to the type system and reports to Ui when canvases and
 * dispatchers start and stop.
 */
#include "platform/ui/UiCanvas.h"

#include "platform/graphics/Sprite.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/Ui.h"

namespace tumble {

void UiCanvas::Describe(TypeBuilder<UiCanvas>& aType)
{
    aType.Field("order", &UiCanvas::m_nOrder).Field("focusFrame", &UiCanvas::m_FocusFrame);
}

void UiCanvas::OnEnable()
{
    Ui::AddCanvas(*this);
}

void UiCanvas::OnDisable()
{
    // Ui keeps a bare pointer to the canvas, which must not outlast it.
    Ui::RemoveCanvas(*this);
}

void UiGroup::Describe(TypeBuilder<UiGroup>& aType)
{
    // Alpha goes through its setter, so described values are held within 0 and 1 too.
    aType.Property("alpha", &UiGroup::GetAlpha, &UiGroup::SetAlpha)
        .Field("interactable", &UiGroup::m_bInteractable)
        .Field("blocks", &UiGroup::m_bBlocks)
        .Field("enterClicks", &UiGroup::m_bEnterClicks);
}

void UiDispatcher::OnEnable()
{
    Ui::CountDispatcher(1);
}

void UiDispatcher::OnDisable()
{
    // Has to match the count made in OnEnable, or IsListening would give the wrong answer from
    // then on.
    Ui::CountDispatcher(-1);
}

} // namespace tumble
