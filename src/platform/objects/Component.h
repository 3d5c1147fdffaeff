#pragma once

#include "platform/content/Asset.h"
#include "platform/objects/Entity.h"
#include "platform/objects/Routine.h"
#include "platform/objects/Time.h"

namespace tumble {

class Collider;
struct Contact;
template <class T>
class TypeBuilder;

enum class TouchPhase { Begin, Stay, End };

// A piece of behaviour or data on an entity. The world calls its hooks; an error that leaves one is logged
// and ends that call only. The hooks here do nothing and are private, so an override never calls them.
class Component : public Tracked {
public:
    static void Describe(TypeBuilder<Component>& aType);

    Entity& GetEntity() const { return *m_Entity; }
    const TypeInfo& GetType() const;

    template <class T>
    Ref<T> GetComponent() const
    {
        return m_Entity->GetComponent<T>();
    }

    // Its own switch, and whether it is running: switched on, on an active object.
    bool IsEnabled() const { return m_bEnabled; }
    bool IsRunning() const { return m_bRunning; }
    void SetEnabled(bool aEnabled);
    // Whether its creation hook has been called.
    bool IsCreated() const { return m_bCreated; }
    // Removes this component alone, in this frame's destruction phase.
    void DestroyComponent();

    // Runs the first step at once. The routine ends when this component is destroyed or its object is
    // deactivated; on an inactive object it does not start.
    RoutineId StartRoutine(Routine aRoutine);
    void StopRoutine(RoutineId aRoutine);
    void StopAllRoutines();
    static bool IsRoutineRunning(RoutineId aRoutine);

    // Calls a described method after that much game time, also if the object is inactive by then.
    void CallLater(std::string_view aMethod, float aSeconds);
    // Without a name, cancels all of this component's.
    void CancelCallLater(std::string_view aMethod = {});
    // Calls a described method that takes no argument. False when the class has none of that name.
    bool CallByName(std::string_view aMethod);

    // For the physics: runs the matching hook of a created component, enabled or not.
    void NotifyTrigger(TouchPhase aPhase, Collider& aOther)
    {
        if (aPhase != TouchPhase::Stay || (m_nUnusedHooks & kTriggerStay) == 0) {
            RunTriggerHook(aPhase, aOther);
        }
    }
    // False once it is known that the class leaves the hook of the steps of a touch alone.
    bool MayHearStays(bool aOfTrigger) const
    {
        return (m_nUnusedHooks & (aOfTrigger ? kTriggerStay : kContactStay)) == 0;
    }
    void NotifyContact(TouchPhase aPhase, const Contact& aContact)
    {
        if (aPhase != TouchPhase::Stay || (m_nUnusedHooks & kContactStay) == 0) {
            RunContactHook(aPhase, aContact);
        }
    }

private:
    friend class Entity;
    friend class EntityBuilder;
    friend class HookList;
    friend class World;

    enum Hook : std::uint8_t {
        kFirstFrame = 1,
        kPhysicsStep = 2,
        kFrame = 4,
        kLateFrame = 8,
        kTriggerStay = 16,
        kContactStay = 32
    };

    // Once, when the object is first active, with all fields set; also for a disabled component.
    virtual void OnCreate() {}
    // Whenever it starts and stops running. OnDisable also precedes OnDestroy.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before any of the three hooks after it.
    virtual void OnFirstFrame() {}
    // A class that leaves one of these alone is called once and then taken off that list.
    virtual void OnPhysicsStep() { m_nUnusedHooks |= kPhysicsStep; }
    virtual void OnFrame() { m_nUnusedHooks |= kFrame; }
    virtual void OnLateFrame() { m_nUnusedHooks |= kLateFrame; }
    // Only after OnCreate. All that is destroyed in the same phase is still there.
    virtual void OnDestroy() {}
    virtual void OnQuit() {}
    // While running: the object or one above it got another parent, or the object another layer.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

    virtual void OnTriggerBegin(Collider& /*aOther*/) {}
    // Told in every step of a touch; in a crowd, most classes leave them alone and are told no more.
    virtual void OnTriggerStay(Collider& /*aOther*/) { m_nUnusedHooks |= kTriggerStay; }
    virtual void OnTriggerEnd(Collider& /*aOther*/) {}
    virtual void OnContactBegin(const Contact& /*aContact*/) {}
    virtual void OnContactStay(const Contact& /*aContact*/) { m_nUnusedHooks |= kContactStay; }
    virtual void OnContactEnd(const Contact& /*aContact*/) {}

    void RunHook(void (Component::*aHook)());
    void RunTriggerHook(TouchPhase aPhase, Collider& aOther);
    void RunContactHook(TouchPhase aPhase, const Contact& aContact);
    void RefreshRunning();
    void Finish();

    Entity* m_Entity = nullptr;
    bool m_bEnabled = true;
    bool m_bRunning = false;
    bool m_bCreated = false;
    bool m_bStarted = false;
    bool m_bFinished = false;
    bool m_bHadRoutines = false;
    std::uint8_t m_nUnusedHooks = 0;
    std::uint8_t m_nListedHooks = 0;
};

} // namespace tumble
