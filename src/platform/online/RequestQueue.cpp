/*
 * Runs the oldest waiting request in each input phase.
 */
#include "platform/online/RequestQueue.h"

#include "platform/base/Log.h"

namespace tumble {

void RequestQueue::RunPhase(Phase aPhase)
{
    if (aPhase != Phase::Input || m_Requests.empty()) {
        return;
    }
    // Leaves the queue before it runs, so a request can post another.
    const std::function<void()> lRequest = std::move(m_Requests.front());
    m_Requests.pop_front();
    Guarded("an online service's answer", lRequest);
}

} // namespace tumble
