/*
 * Adds `points` to the fields that RibbonView describes for itself.
 */
#include "platform/graphics/LineView.h"

#include "platform/objects/TypeBuilder.h"

namespace tumble {

void LineView::Describe(TypeBuilder<LineView>& aType)
{
    aType.Base<RibbonView>().Field("points", &LineView::points);
}

} // namespace tumble
