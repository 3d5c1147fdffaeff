#pragma once

#include "platform/objects/Component.h"

#include <functional>

namespace tumble {

// The places in a frame at which the platform's own services work, in order.
enum class Phase {
    Input,        // keys and fingers become actions
    Pointer,      // the UI answers fingers and navigation keys; first-frame hooks follow
    PhysicsStep,  // once for each step, after the components' step hooks
    AfterPhysics, // once a frame, whether or not a step ran; frame hooks, routines and delayed calls follow
    Animation,    // clips and tweens; late hooks follow
    Effects,      // particles, trails and sound; destruction follows
    Layout,       // the last before drawing, also in a frame that is not drawn
    FrameEnd,     // after the end-of-frame routines
};

// A service of the platform with state of its own, such as the physics. A world has at most one of each
// class, made on first use, and destroys them after its last entity.
class System {
public:
    virtual ~System() = default;
    virtual void RunPhase(Phase /*aPhase*/) {}
};

// All objects, and the frame that drives them. One world exists at a time; the static operations address it.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Get();

    // aDraw, when given, is called at the frame's drawing phase.
    void RunFrame(float aRealDelta = Time::kFrameLength, const std::function<void()>& aDraw = {});
    // Runs the quit hooks.
    void Quit();
    static void RequestQuit();
    static bool IsQuitRequested();
    // The player asks to close, as by the window's close button. The handler, when there is one, decides; without
    // one the world quits. A signal is no such asking, and quits.
    static void RequestClose();
    static void SetCloseHandler(std::function<void()> aHandler);

    template <class T>
    static T& Use()
    {
        static const std::size_t sSlot = NewSystemSlot();
        System* lSystem = FindSystem(sSlot);
        return static_cast<T&>(lSystem ? *lSystem : AddSystem(sSlot, std::make_unique<T>()));
    }

    static Ref<Entity> Create(std::string_view aName, Ref<Entity> aParent = {});
    static const std::vector<Entity*>& GetRoots();
    static int GetEntityCount();

    // These three see active objects, oldest first. A name is tried whole, then as a path from any object.
    static Ref<Entity> Find(std::string_view aName);
    static Ref<Entity> FindWithTag(std::string_view aTag);
    static std::vector<Ref<Entity>> FindAllWithTag(std::string_view aTag);

    // These walk the whole hierarchy.
    static std::vector<Entity*> GetAllEntities(Search aSearch = Search::ActiveOnly);
    template <class T>
    static std::vector<Ref<T>> FindAll(Search aSearch = Search::ActiveOnly)
    {
        std::vector<Ref<T>> lFound;
        for (const Entity* lEntity : GetAllEntities(aSearch)) {
            lEntity->CollectComponents(lFound);
        }
        return lFound;
    }
    template <class T>
    static Ref<T> FindFirst(Search aSearch = Search::ActiveOnly)
    {
        const auto lFound = FindAll<T>(aSearch);
        return lFound.empty() ? Ref<T>() : lFound.front();
    }

private:
    friend class Component;
    friend class Entity;
    friend class EntityBuilder;
    friend class Scenes;

    struct State;
    static State& GetState();

    static std::size_t NewSystemSlot();
    static System* FindSystem(std::size_t aSlot);
    static System& AddSystem(std::size_t aSlot, std::unique_ptr<System> aSystem);

    static void AdvanceTime(float aRealDelta);
    static void RunSystems(Phase aPhase);
    static void RunFirstFrames();
    static void RunPhysicsSteps();
    static void Enlist(Component& aComponent);
    static void DestroySceneObjects();
    static void DestroyDoomed();

    std::unique_ptr<State> m_State;
};

} // namespace tumble
