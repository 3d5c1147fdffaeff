#pragma once

#include "platform/objects/World.h"

#include <deque>

namespace tumble {

// The base of a local client: it serves its requests in order, one at the start of each frame. So an answer never
// arrives within the call that asked, and a burst of requests does not hold up one frame.
class RequestQueue : public System {
public:
    void Post(std::function<void()> aRequest) { m_Requests.push_back(std::move(aRequest)); }

private:
    void RunPhase(Phase aPhase) override;

    std::deque<std::function<void()>> m_Requests;
};

} // namespace tumble
