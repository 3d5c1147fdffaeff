/*
 * Resumes the coroutines of components and makes their delayed calls as the waits come due. RunDue
 * and RunFrameEnd both go through ResumeDue, which picks tasks by whether they wait for a frame's
 * end. Stopping and cancelling only mark entries, and marked ones are removed after a pass, so
 * references into the lists hold while routines run.
 */
#include "platform/objects/Scheduler.h"

#include "platform/base/Log.h"
#include "platform/objects/TypeInfo.h"

namespace tumble {

using WaitKind = Routine::Wait::Kind;

bool Scheduler::Due::HasCome() const
{
    // Sixty frames must make a second in spite of rounding.
    constexpr double kSlack = 1e-5;
    const double lNow = kind == WaitKind::GameTime ? Time::Now() : Time::RealNow();
    return Time::Frame() >= frame && lNow + kSlack >= time;
}

Scheduler::Due Scheduler::DueAfter(Routine::Wait aWait) const
{
    if (aWait.kind == WaitKind::FrameEnd) {
        // Asked for in frame 5 before its end, m_nLastEndedFrame is 4 and the wait ends with frame
        // 5. Asked for from frame 5's end, it is 5 and the wait ends with frame 6.
        return {aWait.kind, m_nLastEndedFrame + 1};
    }
    const double lNow = aWait.kind == WaitKind::GameTime ? Time::Now() : Time::RealNow();
    return {aWait.kind, Time::Frame() + 1, lNow + (aWait.seconds > 0 ? aWait.seconds : 0)};
}

RoutineId Scheduler::Start(Component& aOwner, Routine aRoutine)
{
    Task& lTask = m_listTasks.emplace_back(Task{++m_nLastId, aOwner, std::move(aRoutine)});
    // The routine runs to its first wait right here, before the caller has its id.
    Resume(lTask);
    return lTask.id;
}

void Scheduler::Resume(Task& aTask)
{
    if (!aTask.routine.Step()) {
        aTask.due = DueAfter(aTask.routine.GetWait());
        return;
    }
    aTask.ended = true;
    Guarded("a routine of " + aTask.owner->GetType().GetName(), [&] { aTask.routine.RethrowError(); });
}

// A routine may stop itself or the one that started it, so stopping only marks; ResumeDue clears away.
void Scheduler::Stop(RoutineId aRoutine)
{
    for (Task& lTask : m_listTasks) {
        lTask.ended |= lTask.id == aRoutine;
    }
}

void Scheduler::StopAll(const Component& aOwner)
{
    for (Task& lTask : m_listTasks) {
        lTask.ended |= lTask.owner == &aOwner;
    }
}

bool Scheduler::IsRunning(RoutineId aRoutine) const
{
    return std::any_of(m_listTasks.begin(), m_listTasks.end(),
                       [&](const Task& aTask) { return aTask.id == aRoutine && !aTask.ended; });
}

void Scheduler::CallLater(Component& aOwner, std::string_view aMethod, float aSeconds)
{
    m_listCalls.push_back({aOwner, std::string(aMethod), DueAfter({WaitKind::GameTime, aSeconds})});
}

void Scheduler::CancelCalls(const Component& aOwner, std::string_view aMethod)
{
    for (DelayedCall& lCall : m_listCalls) {
        if (lCall.owner == &aOwner && (aMethod.empty() || lCall.method == aMethod)) {
            lCall.owner = nullptr;
        }
    }
}

void Scheduler::ResumeDue(bool aFrameEnd)
{
    // A routine started during this loop joins the end of the list and is visited too, but its
    // wait is not over in the same pass.
    for (Task& lTask : m_listTasks) {
        if (!lTask.ended && (lTask.due.kind == WaitKind::FrameEnd) == aFrameEnd && lTask.due.HasCome()) {
            Resume(lTask);
        }
    }
    m_listTasks.remove_if([](const Task& aTask) { return aTask.ended; });
}

void Scheduler::RunDue()
{
    ResumeDue(false);
    for (DelayedCall& lCall : m_listCalls) {
        if (lCall.owner && lCall.due.HasCome()) {
            // The owner is cleared before the call, so a method that fails or cancels its own
            // calls still runs just once.
            Guarded(lCall.method, [&] { std::exchange(lCall.owner, nullptr)->CallByName(lCall.method); });
        }
    }
    m_listCalls.remove_if([](const DelayedCall& aCall) { return !aCall.owner; });
}

void Scheduler::RunFrameEnd()
{
    // Set first, so that a routine started during this pass and waiting for a frame's end gets the
    // next one.
    m_nLastEndedFrame = Time::Frame();
    ResumeDue(true);
}

} // namespace tumble
