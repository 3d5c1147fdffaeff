/*
 * Paints graphics that show world content inside the UI, by adapting the painter's transform
 * before drawing.
 */
#include "platform/ui/UiGraphic.h"

#include "platform/graphics/Painter.h"
#include "platform/graphics/Sprite.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/ui/UiPlacement.h"

namespace tumble {

void UiGraphic::Describe(TypeBuilder<UiGraphic>& aType)
{
    aType.Field("color", &UiGraphic::m_Color).Field("blocks", &UiGraphic::m_bBlocks);
}

void UiSurface::Paint(Painter& aPainter, const UiPlacement& aPlacement) const
{
    // The rectangle is flipped along with the painter, so it lands where it was: y from 10 to 50
    // becomes -50 to -10, and the transform turns that back.
    const Affine lUpsideDown{.yAxis = {0, -1}};
    aPainter.Transform(lUpsideDown);
    aPainter.DrawWorld(lUpsideDown.Bounds(aPlacement.rect), GetColor());
}

void UiModel::Describe(TypeBuilder<UiModel>& aType)
{
    aType.Base<UiGraphic>().Field("zoom", &UiModel::m_fZoom);
}

void UiModel::Paint(Painter& aPainter, const UiPlacement& /*aPlacement*/) const
{
    const Affine lEnlarge = Affine::Compose({}, 0, Vec2(m_fZoom * kReferenceUnitsPerWorldUnit));
    // The inverse cancels the object's own place in the world, and the zoom then enlarges the
    // model from world units to the UI's.
    aPainter.Transform(lEnlarge * GetEntity().GetWorldMatrix().Inverse());
    aPainter.Tint(GetColor());
    aPainter.DrawSubtree(GetEntity());
}

} // namespace tumble
