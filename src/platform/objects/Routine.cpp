/*
 * Runs a coroutine from wait to wait, stepping the innermost routine first and resuming the outer
 * one only once that has ended.
 */
#include "platform/objects/Routine.h"

namespace tumble {

Routine::~Routine()
{
    if (m_Handle) {
        m_Handle.destroy();
    }
}

bool Routine::Step()
{
    promise_type& lPromise = m_Handle.promise();
    if (lPromise.inner && !lPromise.inner->Step()) {
        return false;
    }
    // Cleared before resuming, since the outer code may set a new inner routine while it runs.
    lPromise.inner = nullptr;
    m_Handle.resume();
    return m_Handle.done();
}

Routine::Wait Routine::GetWait() const
{
    const promise_type& lPromise = m_Handle.promise();
    return lPromise.inner ? lPromise.inner->GetWait() : lPromise.wait;
}

void Routine::RethrowError() const
{
    if (m_Handle.promise().error) {
        std::rethrow_exception(m_Handle.promise().error);
    }
}

} // namespace tumble
