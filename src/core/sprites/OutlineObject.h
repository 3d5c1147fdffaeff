#pragma once

#include "platform/objects/Component.h"

#include <map>

namespace tumble {

class Material;
class Sprite;
class SpriteView;
class Texture;

// Outlines the sprite of its object, and if asked those below it. Their pixels are copied into one texture, which a
// child object shows through an outline material, just behind them.
class OutlineObject : public Component {
public:
    static void Describe(TypeBuilder<OutlineObject>& aType);

    // Does nothing without a material.
    void Regenerate();
    void Show();
    void Hide();
    void Clear();
    void SetSortOrder(int aSortOrder);
    void SetSortOrderOffset(int aZOffset);
    virtual bool ShouldIgnoreSprite(const SpriteView& aView) const;

    AssetRef<Material> outlineMaterial;
    // In pixels. It is also the empty margin on each side of the texture.
    int outlineSize = 1;
    int outlineBlur = 0;
    Color outlineColor;
    bool includeChildren = false;
    // A mask of the layers whose child sprites count.
    int childLayers = 1;
    // Copies no clear pixels, so that sprites which overlap merge.
    bool childrenOverlap = false;
    bool generatesOnStart = false;
    // Keeps one outline for each frame that the sprite shows.
    bool isAnimated = false;
    // Sorts by depth instead of by order.
    bool isIsometric = false;

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    void TryGetOutline();
    void CreateOutline();
    void DrawOutline();
    bool SetupTexture();
    void FillTexture(SpriteView& aView);
    void CopyPixels(const SpriteView& aView);
    // In pixels from the texture's bottom left.
    glm::ivec2 GetOffset(const SpriteView& aView) const;
    void SortOutline();

    Ref<SpriteView> sprite;
    Ref<Entity> outline;
    Ref<SpriteView> outlineSprite;
    std::shared_ptr<Texture> texture;
    // The hindmost of the outlined sprites.
    Ref<SpriteView> _sortingSprite;
    Vec2 _boundsMin;
    Vec2 _boundsMax;
    std::map<AssetRef<Sprite>, AssetRef<Sprite>> _cachedOutlineSprites;
    AssetRef<Sprite> _lastSpriteFrameId;
};

} // namespace tumble
