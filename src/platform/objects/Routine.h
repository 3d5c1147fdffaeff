#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace tumble {

// What a routine can wait for, with co_await. It can also wait for another Routine, which then runs inside it.
struct NextFrame {};
// From the end of a frame, this is the end of the next one.
struct EndOfFrame {};
// Like RealSeconds, this ends on a later frame even when it is 0.
struct GameSeconds {
    float seconds = 0;
};
struct RealSeconds {
    float seconds = 0;
};

// Names a started routine, for stopping it. 0 names none.
using RoutineId = std::uint64_t;

// Work that spans frames, written as a coroutine. It does nothing until a component starts it.
// Its arguments must be taken by value, and it must not be a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct Wait {
        enum class Kind { Frame, FrameEnd, GameTime, RealTime };
        Kind kind = Kind::Frame;
        float seconds = 0;
    };

    struct promise_type {
        Wait wait;
        // The routine that this one is waiting for, which the waiting expression owns.
        Routine* inner = nullptr;
        std::exception_ptr error;

        struct InnerAwaiter {
            Routine* routine;
            bool await_ready() const { return routine->Step(); }
            void await_suspend(std::coroutine_handle<promise_type> aOuter) const { aOuter.promise().inner = routine; }
            void await_resume() const { routine->RethrowError(); }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame /*aWait*/) { return Until({Wait::Kind::Frame}); }
        std::suspend_always await_transform(EndOfFrame /*aWait*/) { return Until({Wait::Kind::FrameEnd}); }
        std::suspend_always await_transform(GameSeconds aWait) { return Until({Wait::Kind::GameTime, aWait.seconds}); }
        std::suspend_always await_transform(RealSeconds aWait) { return Until({Wait::Kind::RealTime, aWait.seconds}); }
        InnerAwaiter await_transform(Routine&& aInner) const { return {&aInner}; }

        std::suspend_always Until(Wait aWait)
        {
            wait = aWait;
            return {};
        }
    };

    Routine(Routine&& aOther) noexcept : m_Handle(std::exchange(aOther.m_Handle, nullptr)) {}
    Routine& operator=(Routine&& aOther) noexcept
    {
        std::swap(m_Handle, aOther.m_Handle);
        return *this;
    }
    ~Routine();

    // Runs up to the next wait, and answers whether the routine has ended.
    bool Step();
    Wait GetWait() const;
    void RethrowError() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> aHandle) : m_Handle(aHandle) {}

    std::coroutine_handle<promise_type> m_Handle;
};

} // namespace tumble
