#pragma once

#include "platform/objects/Scenes.h"
#include "platform/objects/Scheduler.h"
#include "platform/objects/World.h"

#include <map>

// The inside of the world, shared by the files of this folder only.
namespace tumble {

// The running components that use one hook, in order of creation.
class HookList {
public:
    HookList(Component::Hook aKind, void (Component::*aHook)()) : m_eKind(aKind), m_Hook(aHook) {}

    void Add(Component& aComponent);
    // Those added meanwhile wait for the next run.
    void Run();
    bool HasNewcomers() const { return !m_listNewcomers.empty(); }

private:
    struct Entry {
        std::uint64_t serial;
        Ref<Component> component;
        bool operator<(const Entry& aOther) const { return serial < aOther.serial; }
    };

    bool IsWantedBy(const Component& aComponent) const;
    void Call(Component& aComponent) const;

    Component::Hook m_eKind;
    void (Component::*m_Hook)();
    std::vector<Entry> m_listEntries;
    std::vector<Entry> m_listNewcomers;
};

// Entities by name or tag, oldest first.
class EntityIndex {
public:
    void Add(std::string_view aKey, Entity& aEntity);
    void Remove(std::string_view aKey, const Entity& aEntity);
    const std::vector<Entity*>& Get(std::string_view aKey) const;

private:
    std::map<std::string, std::vector<Entity*>, std::less<>> m_Entities;
};

struct World::State {
    std::vector<Entity*> roots;
    int entityCount = 0;
    EntityIndex byName;
    EntityIndex byTag;

    HookList firstFrame{Component::kFirstFrame, &Component::OnFirstFrame};
    HookList physicsStep{Component::kPhysicsStep, &Component::OnPhysicsStep};
    HookList frame{Component::kFrame, &Component::OnFrame};
    HookList lateFrame{Component::kLateFrame, &Component::OnLateFrame};
    Scheduler scheduler;

    std::vector<Ref<Entity>> doomedEntities;
    std::vector<Ref<Component>> doomedComponents;

    // In order of creation, and by the slot of their class.
    std::vector<std::unique_ptr<System>> systems;
    std::vector<System*> systemSlots;

    std::string activeScene;
    std::string nextScene;
    std::shared_ptr<SceneLoad> sceneLoad;

    bool quitRequested = false;
    std::function<void()> closeHandler;
};

} // namespace tumble
