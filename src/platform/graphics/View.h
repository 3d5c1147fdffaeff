#pragma once

#include "platform/graphics/Material.h"
#include "platform/objects/Component.h"

namespace tumble {

class Painter;

// Anything that shows in the world. Views are drawn back to front by sorting layer, then DrawGroup, then order, then
// falling z, then creation. Disabling one hides it.
class View : public Component {
public:
    static void Describe(TypeBuilder<View>& aType);

    const std::string& GetSortingLayer() const;
    // One of the names in Project.yaml; any other is an error.
    void SetSortingLayer(std::string_view aName);
    int GetOrder() const { return m_nOrder; }
    void SetOrder(int aOrder) { m_nOrder = aOrder; }
    bool IsBehind(const View& aOther) const;

    // In the world. A view whose bounds have no area is not drawn.
    virtual Rect GetBounds() const = 0;
    // The painter is in world units with y up, already tinted by the material.
    virtual void Draw(Painter& aPainter) const = 0;

    Material material;

protected:
    explicit View(Shading aShading = Shading::UNLIT);

    void OnEnable() override;
    void OnDisable() override;

    // From now on Advance is called once a frame, after the late hooks, until it answers false.
    void StartAdvancing();
    virtual bool Advance(float /*aSeconds*/) { return false; }

private:
    friend class Stage;

    Shading GetShading() const { return material.shading; }
    void SetShading(Shading aShading) { material.shading = aShading; }
    AssetRef<Texture> GetTexture() const { return material.texture; }
    void SetTexture(AssetRef<Texture> aTexture) { material.texture = std::move(aTexture); }
    Vec2 GetTextureOffset() const { return material.textureOffset; }
    void SetTextureOffset(Vec2 aOffset) { material.textureOffset = aOffset; }

    // A sorting layer's place in the project's list.
    struct Layer {
        static Layer FromNode(const Node& aName);
        int index = 0;
    };

    Layer m_Layer;
    // The serial number of its DrawGroup; 0 without one.
    std::uint64_t m_nGroup = 0;
    int m_nOrder = 0;
    std::size_t m_nStageIndex = 0;
    bool m_bAdvancing = false;
};

} // namespace tumble
