#pragma once

#include "platform/base/Math.h"
#include "platform/content/Asset.h"

#include <string_view>

namespace tumble {

class Node;
class Texture;
template <class T>
class TypeBuilder;

enum class Shading {
    LIT,      // darkens at night and catches point lights
    UNLIT,    // as it is drawn
    GLOW,     // unlit and twice as bright
    ADDITIVE, // only adds light
    BLAZE,    // its colour adds light whatever its alpha, and its alpha darkens what is behind
    OUTLINE,  // the grown silhouette, in one colour
};

// How a view is painted. Each view owns its material, so changing one changes no other.
class Material : public Asset {
public:
    static void Describe(TypeBuilder<Material>& aType);
    // From a file "<path>.material.yaml".
    static AssetRef<Material> LoadAsset(std::string_view aPath);
    // A copy of the material at the path that the node holds.
    static Material FromNode(const Node& aPath);

    Material() = default;
    explicit Material(Shading aShading) : shading(aShading) {}

    Shading shading = Shading::UNLIT;
    // Both multiply the view's own colours: the first for flashes and fades, the second for a lasting cast.
    Color color;
    Color tint;
    // Of a trail or a line.
    AssetRef<Texture> texture;
    // Scrolls a sprite's picture, in its widths and heights; a growing x moves the picture to the left.
    Vec2 textureOffset{0, 0};
    // In pixels of the texture.
    int outlineSize = 1;
    int outlineBlur = 0;
    Color outlineColor;
};

} // namespace tumble
