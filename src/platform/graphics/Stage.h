#pragma once

#include "platform/objects/World.h"

namespace tumble {

class Light;
class Painter;
class View;

// What is drawn over the world: the user interface.
class Overlay {
public:
    virtual ~Overlay() = default;
    virtual void Draw(Painter& aPainter) = 0;
    // When it calls Painter::DrawWorld itself, as a render surface does, the world is not drawn beneath it.
    virtual bool ShowsWorld() const = 0;
    // Whether it draws this object itself, with Painter::DrawSubtree; the world then leaves the object out.
    virtual bool Shows(const Entity& /*aEntity*/) const { return false; }
};

// All that can be seen: the running views and lights, and the overlay. It also moves particles and trails on.
class Stage : public System {
public:
    static Stage& Get() { return World::Use<Stage>(); }

    // The overlay must last as long as anything is drawn.
    void SetOverlay(Overlay* aOverlay) { m_Overlay = aOverlay; }
    // The whole picture.
    void Draw(Painter& aPainter) const;

    // The views that reach into an area of the world, in no order.
    std::vector<const View*> FindViews(const Rect& aArea) const;
    const std::vector<const Light*>& GetLights() const { return m_listLights; }
    // A seed for an effect's own chance, which leaves the game's random generator alone.
    std::uint32_t NextSeed() { return ++m_nSeed; }

private:
    friend class Light;
    friend class View;

    void RunPhase(Phase aPhase) override;

    Overlay* m_Overlay = nullptr;
    std::vector<View*> m_listViews;
    std::vector<Ref<View>> m_listAnimated;
    std::vector<const Light*> m_listLights;
    std::uint32_t m_nSeed = 0;
};

} // namespace tumble
