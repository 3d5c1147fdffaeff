#pragma once

#include "platform/objects/Component.h"

#include <list>

namespace tumble {

// Keeps the started routines and the delayed calls, and runs each when its wait is over, oldest first.
class Scheduler {
public:
    RoutineId Start(Component& aOwner, Routine aRoutine);
    void Stop(RoutineId aRoutine);
    void StopAll(const Component& aOwner);
    bool IsRunning(RoutineId aRoutine) const;

    void CallLater(Component& aOwner, std::string_view aMethod, float aSeconds);
    void CancelCalls(const Component& aOwner, std::string_view aMethod);

    void RunDue();
    void RunFrameEnd();

private:
    // The first frame and time at which a wait is over.
    struct Due {
        Routine::Wait::Kind kind = Routine::Wait::Kind::Frame;
        std::int64_t frame = 0;
        double time = 0;

        bool HasCome() const;
    };
    struct Task {
        RoutineId id;
        Ref<Component> owner;
        Routine routine;
        Due due;
        bool ended = false;
    };
    struct DelayedCall {
        Ref<Component> owner;
        std::string method;
        Due due;
    };

    Due DueAfter(Routine::Wait aWait) const;
    void Resume(Task& aTask);
    void ResumeDue(bool aFrameEnd);

    // Lists, since what runs may add to them.
    std::list<Task> m_listTasks;
    std::list<DelayedCall> m_listCalls;
    RoutineId m_nLastId = 0;
    std::int64_t m_nLastEndedFrame = 0;
};

} // namespace tumble
