/*
 * Fills materials from their documents by the field names given in Describe, which are therefore
 * the keys a .material.yaml file uses. Fields a file leaves out have the defaults of a new
 * Material to start from.
 */
#include "platform/graphics/Material.h"

#include "platform/graphics/Texture.h"
#include "platform/objects/TypeBuilder.h"

namespace tumble {

void Material::Describe(TypeBuilder<Material>& aType)
{
    aType.Field("shading", &Material::shading)
        .Field("color", &Material::color)
        .Field("tint", &Material::tint)
        .Field("texture", &Material::texture)
        .Field("textureOffset", &Material::textureOffset)
        .Field("outlineSize", &Material::outlineSize)
        .Field("outlineBlur", &Material::outlineBlur)
        .Field("outlineColor", &Material::outlineColor);
}

AssetRef<Material> Material::LoadAsset(std::string_view aPath)
{
    const std::optional<Node> lDocument = Resources::ReadDocument(std::string(aPath) + ".material.yaml");
    if (!lDocument) {
        return nullptr;
    }
    const auto lMaterial = std::make_shared<Material>();
    TypeOf<Material>().Read(lMaterial.get(), *lDocument, {});
    return lMaterial;
}

Material Material::FromNode(const Node& aPath)
{
    const auto lMaterial = ReadAs<AssetRef<Material>>(aPath);
    // Returns a copy, so that the caller can change it without changing the loaded asset. Without
    // an asset it is a default Material.
    return lMaterial ? *lMaterial : Material();
}

} // namespace tumble
