/*
 * Draws an outline in two passes over the same sprites: SetupTexture measures their joint bounds
 * and sizes a texture, then FillTexture copies their pixels into it. Regenerate runs both while
 * the object is briefly moved to the origin, upright and unscaled, and then puts it back. On late
 * frames the outline follows the sprite's flips and order, and an animated one swaps to a stored
 * outline or draws a new one when the frame changes. The sprite references are filled in by
 * TryGetOutline, so that has to come before any drawing.
 */
#include "core/sprites/OutlineObject.h"

#include "core/ObjectSearch.h"
#include "core/sprites/LayerMaskExt.h"
#include "core/sprites/SpriteRendererExt.h"
#include "platform/graphics/SpriteView.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/objects/World.h"

#include <limits>

namespace tumble {

namespace {

constexpr const char* kOutlineName = "Outline";

// Rounds up, but not over the error of a length that is a whole number of pixels.
int ToWholePixels(float aPixels)
{
    // A length of 16.0004 gives 16, while 16.2 gives 17.
    return TruncateToInt(std::ceil(aPixels - 0.001F));
}

} // namespace

void OutlineObject::Describe(TypeBuilder<OutlineObject>& aType)
{
    aType.Field("outlineMaterial", &OutlineObject::outlineMaterial)
        .Field("outlineSize", &OutlineObject::outlineSize)
        .Field("outlineBlur", &OutlineObject::outlineBlur)
        .Field("outlineColor", &OutlineObject::outlineColor)
        .Field("includeChildren", &OutlineObject::includeChildren)
        .Field("childLayers", &OutlineObject::childLayers)
        .Field("childrenOverlap", &OutlineObject::childrenOverlap)
        .Field("generatesOnStart", &OutlineObject::generatesOnStart)
        .Field("isAnimated", &OutlineObject::isAnimated)
        .Field("isIsometric", &OutlineObject::isIsometric)
        .Method("Regenerate", &OutlineObject::Regenerate)
        .Method("Show", &OutlineObject::Show)
        .Method("Hide", &OutlineObject::Hide)
        .Method("Clear", &OutlineObject::Clear);
}

void OutlineObject::OnFirstFrame()
{
    TryGetOutline();
    if (generatesOnStart) {
        Regenerate();
    }
}

void OutlineObject::OnLateFrame()
{
    // Done before the early return, so that an outline that isn't animated also follows its
    // sprite.
    SortOutline();
    if (!isAnimated || !sprite || sprite->sprite == _lastSpriteFrameId) {
        return;
    }
    // Noted before drawing, so a frame that yields no outline is tried once and not again on every
    // frame.
    _lastSpriteFrameId = sprite->sprite;
    const auto lCached = _cachedOutlineSprites.find(_lastSpriteFrameId);
    if (lCached != _cachedOutlineSprites.end() && outlineSprite) {
        outlineSprite->sprite = lCached->second;
    } else {
        Regenerate();
    }
}

void OutlineObject::Show()
{
    if (outline) {
        outline->SetActive(true);
    }
}

void OutlineObject::Hide()
{
    if (outline) {
        outline->SetActive(false);
    }
}

void OutlineObject::Clear()
{
    // Looks the child up first, so that an outline this component has not yet referred to is
    // removed as well.
    TryGetOutline();
    if (outline) {
        outline->Destroy();
    }
}

void OutlineObject::SetSortOrder(int aSortOrder)
{
    if (!outlineSprite || !_sortingSprite) {
        return;
    }
    // Isometric sprites share one order and are told apart by depth, so there the number becomes
    // the local z instead.
    outlineSprite->SetOrder(isIsometric ? _sortingSprite->GetOrder() : aSortOrder);
    outline->SetLocalPosition(Vec3(0, 0, isIsometric ? aSortOrder : 0));
}

void OutlineObject::SetSortOrderOffset(int aZOffset)
{
    if (_sortingSprite) {
        // An offset of -1 puts the outline behind: order 5 becomes 4, or in isometric mode the
        // local z becomes 1.
        SetSortOrder(isIsometric ? -aZOffset : _sortingSprite->GetOrder() + aZOffset);
    }
}

bool OutlineObject::ShouldIgnoreSprite(const SpriteView& aView) const
{
    // The outline is a child with a sprite too. Without this test a second drawing would outline
    // the first outline.
    if (!aView.IsEnabled() || outlineSprite == &aView) {
        return true;
    }
    // The layer mask applies to children only; the object's own sprite counts whatever its layer.
    return &aView.GetEntity() != &GetEntity() &&
           !LayerMaskExt::ContainsLayer(childLayers, aView.GetEntity().GetLayer());
}

void OutlineObject::SortOutline()
{
    if (outlineSprite && sprite) {
        outlineSprite->flipX = sprite->flipX;
        outlineSprite->flipY = sprite->flipY;
        SetSortOrderOffset(-1);
    }
}

void OutlineObject::TryGetOutline()
{
    if (!sprite) {
        sprite = _sortingSprite = GetComponent<SpriteView>();
    }
    if (!outline) {
        // Found by the name that CreateOutline gives, so an existing child is used again rather
        // than doubled.
        outline = GetEntity().FindChild(kOutlineName);
        outlineSprite = GetPart<SpriteView>(outline);
    }
}

void OutlineObject::CreateOutline()
{
    outline = World::Create(kOutlineName, GetEntity());
    outlineSprite = outline->AddComponent<SpriteView>();
    outlineSprite->material = *outlineMaterial;
    outlineSprite->SetSortingLayer(sprite->GetSortingLayer());
}

void OutlineObject::Regenerate()
{
    TryGetOutline();
    if (!outlineMaterial || !sprite || !sprite->sprite) {
        return;
    }
    // World bounds measure pixels only while the object stands upright and unscaled.
    Entity& lObject = GetEntity();
    // Local values are saved because the changes below would lose them, and because they stay
    // right under any parent.
    const Vec3 lPosition = lObject.GetLocalPosition();
    const float lRotation = lObject.GetLocalRotation();
    const Vec3 lScale = lObject.GetLocalScale();
    lObject.SetPosition(Vec3());
    lObject.SetRotation(0);
    // Divides out the parents' scale: a local scale of 2 under a parent of 3 has a world scale of
    // 6, so 2 / 6 is set and the world scale becomes 1.
    lObject.SetLocalScale(Vec2(lScale) / lObject.GetWorldScale());

    if (!outline) {
        CreateOutline();
    }
    if (SetupTexture()) {
        DrawOutline();
    }

    lObject.SetLocalPosition(lPosition);
    lObject.SetLocalRotation(lRotation);
    lObject.SetLocalScale(lScale);
}

// False when there is nothing to outline.
bool OutlineObject::SetupTexture()
{
    // Starts inside out, so the first sprite measured replaces both corners. If none counts, the
    // minimum stays above the maximum and the test below catches it.
    _boundsMin = Vec2(std::numeric_limits<float>::max());
    _boundsMax = -_boundsMin;
    // FillTexture uses the same ignore test, so the texture is measured from the sprites that are
    // copied into it.
    SpriteRendererExt::GetActiveBounds(*sprite, _boundsMin, _boundsMax, includeChildren,
                                       [this](SpriteView& aView) { return ShouldIgnoreSprite(aView); });
    if (!(_boundsMin.x < _boundsMax.x)) {
        return false;
    }
    const Vec2 lPixels = (_boundsMax - _boundsMin) * sprite->sprite->GetPixelsPerUnit();
    // A sprite of 16 by 16 pixels with an outlineSize of 1 gets a texture of 18 by 18.
    texture = std::make_shared<Texture>(ToWholePixels(lPixels.x) + 2 * outlineSize,
                                        ToWholePixels(lPixels.y) + 2 * outlineSize);
    return true;
}

void OutlineObject::DrawOutline()
{
    FillTexture(*sprite);
    const Sprite& lFrame = *sprite->sprite;
    const float lPixelsPerUnit = lFrame.GetPixelsPerUnit();
    // Keeps the sprite's pivot at the same spot in the larger texture, so the two line up. With a
    // centred pivot, 16 pixels and a margin of 1, it is (8 + 1) / 18 = 0.5. A child that reaches 4
    // pixels further left makes it (8 + 5) / 22.
    const Vec2 lPivot = lFrame.GetPivot() * lFrame.GetSize() * lPixelsPerUnit + Vec2(GetOffset(*sprite));
    const Vec2 lAnchor = lPivot / Vec2(texture->GetWidth(), texture->GetHeight());
    outlineSprite->sprite = std::make_shared<Sprite>(texture, lAnchor, lPixelsPerUnit);
    if (isAnimated) {
        _cachedOutlineSprites[sprite->sprite] = outlineSprite->sprite;
    }
    // Has to follow FillTexture, which may have picked a new hindmost sprite.
    SortOutline();
    outlineSprite->material.outlineSize = outlineSize;
    outlineSprite->material.outlineColor = outlineColor;
    outlineSprite->material.outlineBlur = outlineBlur;
}

void OutlineObject::FillTexture(SpriteView& aView)
{
    if (!ShouldIgnoreSprite(aView)) {
        if (aView.sprite) {
            CopyPixels(aView);
        } else if (childrenOverlap) {
            return;
        }
        if (!isIsometric && (!_sortingSprite || aView.GetOrder() < _sortingSprite->GetOrder())) {
            _sortingSprite = aView;
        }
    }
    if (includeChildren) {
        SpriteRendererExt::ForEachChild(aView, [this](SpriteView& aChild) {
            // An inactive child is left out together with all that is below it.
            if (aChild.GetEntity().IsActiveSelf()) {
                FillTexture(aChild);
            }
            return true;
        });
    }
}

void OutlineObject::CopyPixels(const SpriteView& aView)
{
    const Texture& lSource = *aView.sprite->GetTexture();
    const glm::ivec2 lOffset = GetOffset(aView);
    // Offsets count from the bottom but rows from the top. In a texture 18 high, a sprite 8 high
    // at offset 9 starts at row 18 - 9 - 8 = 1.
    const int lTop = texture->GetHeight() - lOffset.y - lSource.GetHeight();
    for (int y = 0; y < lSource.GetHeight(); ++y) {
        for (int x = 0; x < lSource.GetWidth(); ++x) {
            const Color lPixel = lSource.GetPixel(x, y);
            // Without childrenOverlap, the clear pixels of a later sprite wipe out what an earlier
            // one left there.
            if (lPixel.a > 0 || !childrenOverlap) {
                texture->SetPixel(lOffset.x + x, lTop + y, lPixel);
            }
        }
    }
}

glm::ivec2 OutlineObject::GetOffset(const SpriteView& aView) const
{
    // A sprite 0.25 units right of the corner, at 16 pixels per unit, starts 4 pixels in, plus the
    // margin.
    const Vec2 lPixels = (aView.GetBounds().Min() - _boundsMin) * aView.sprite->GetPixelsPerUnit();
    return {outlineSize + RoundToInt(lPixels.x), outlineSize + RoundToInt(lPixels.y)};
}

} // namespace tumble
