/*
 * Takes a component through creation, switching on and off and its end, and passes routines and
 * delayed calls to the world's scheduler. RefreshRunning compares the flags with the state of the
 * entity and calls the hooks that follow from a change; SetEnabled and Finish both work through
 * it.
 */
#include "platform/objects/Component.h"

#include "platform/base/Log.h"
#include "platform/objects/TypeBuilder.h"
#include "platform/objects/WorldState.h"

namespace tumble {
namespace {

// Catches what derives from std::exception; anything else passes through to the caller.
template <class F>
void GuardHook(const Component& aComponent, const F& aCall)
{
    try {
        aCall();
    } catch (const std::exception& lError) {
        ReportError(aComponent.GetType().GetName() + " on " + aComponent.GetEntity().GetPath(), lError);
    }
}

} // namespace

void Component::Describe(TypeBuilder<Component>& aType)
{
    aType.Field("enabled", &Component::m_bEnabled);
}

const TypeInfo& Component::GetType() const
{
    return TypeInfo::Of(typeid(*this));
}

void Component::SetEnabled(bool aEnabled)
{
    // Before creation only the flag changes, and RefreshRunning reads it later.
    if (std::exchange(m_bEnabled, aEnabled) != aEnabled && m_bCreated) {
        RefreshRunning();
    }
}

void Component::DestroyComponent()
{
    World::GetState().doomedComponents.emplace_back(this);
}

void Component::RunHook(void (Component::*aHook)())
{
    GuardHook(*this, [&] { (this->*aHook)(); });
}

void Component::RefreshRunning()
{
    if (m_Entity->IsActive() && !m_bCreated && !m_bFinished) {
        // Set before the hook, so that a RefreshRunning reached from inside OnCreate does not
        // create it again.
        m_bCreated = true;
        RunHook(&Component::OnCreate);
    }
    // Worked out after OnCreate, which may have switched off the component or its object.
    const bool lRunning = m_Entity->IsActive() && m_bEnabled && !m_bFinished;
    if (std::exchange(m_bRunning, lRunning) != lRunning) {
        World::Enlist(*this);
        RunHook(lRunning ? &Component::OnEnable : &Component::OnDisable);
    }
}

// With m_bFinished set, RefreshRunning finds the component not running, so OnDisable comes before
// OnDestroy. One that was never created gets neither, and a second call does nothing.
void Component::Finish()
{
    if (!std::exchange(m_bFinished, true) && m_bCreated) {
        RefreshRunning();
        RunHook(&Component::OnDestroy);
    }
}

RoutineId Component::StartRoutine(Routine aRoutine)
{
    if (!m_Entity->IsActive()) {
        return 0;
    }
    // Set before the start, since the first step runs at once and may call StopAllRoutines, which
    // relies on this flag.
    m_bHadRoutines = true;
    return World::GetState().scheduler.Start(*this, std::move(aRoutine));
}

void Component::StopRoutine(RoutineId aRoutine)
{
    if (m_bHadRoutines) {
        World::GetState().scheduler.Stop(aRoutine);
    }
}

void Component::StopAllRoutines()
{
    if (std::exchange(m_bHadRoutines, false)) {
        World::GetState().scheduler.StopAll(*this);
    }
}

bool Component::IsRoutineRunning(RoutineId aRoutine)
{
    return World::GetState().scheduler.IsRunning(aRoutine);
}

void Component::CallLater(std::string_view aMethod, float aSeconds)
{
    // Checked now, so a wrong name fails here rather than when the time is up.
    if (!GetType().FindMethod(aMethod)) {
        Fail(GetType().GetName() + " has no method '" + std::string(aMethod) + "'");
    }
    World::GetState().scheduler.CallLater(*this, aMethod, aSeconds);
}

void Component::CancelCallLater(std::string_view aMethod)
{
    World::GetState().scheduler.CancelCalls(*this, aMethod);
}

bool Component::CallByName(std::string_view aMethod)
{
    return TypeInfo::Call(*this, aMethod);
}

void Component::RunTriggerHook(TouchPhase aPhase, Collider& aOther)
{
    // TouchPhase is the index, so the order must stay Begin, Stay, End: End is 2 and picks
    // OnTriggerEnd.
    constexpr std::array kHooks{&Component::OnTriggerBegin, &Component::OnTriggerStay, &Component::OnTriggerEnd};
    if (m_bCreated && !m_bFinished) {
        GuardHook(*this, [&] { (this->*kHooks[std::size_t(aPhase)])(aOther); });
    }
}

void Component::RunContactHook(TouchPhase aPhase, const Contact& aContact)
{
    constexpr std::array kHooks{&Component::OnContactBegin, &Component::OnContactStay, &Component::OnContactEnd};
    if (m_bCreated && !m_bFinished) {
        GuardHook(*this, [&] { (this->*kHooks[std::size_t(aPhase)])(aContact); });
    }
}

} // namespace tumble
