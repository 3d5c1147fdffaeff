#pragma once

namespace tumble {

// While it lives, standard error goes nowhere. The system's libraries complain at length about each device that
// they probe in vain, which would bury our one message.
class MutedStandardError {
public:
    MutedStandardError();
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError();

private:
    int m_nSaved;
};

} // namespace tumble
