#include "platform/online/ServicesWorker.h"

#include "platform/base/Log.h"

#include <system_error>
#include <utility>

namespace tumble {

ServicesWorker::~ServicesWorker()
{
    {
        const std::lock_guard lLock(m_Mutex);
        m_bStopping = true;
    }
    m_Asked.notify_one();
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
}

void ServicesWorker::Post(std::function<void()> aWork, std::function<void()> aThen)
{
    m_listThen.push_back(std::move(aThen));
    {
        const std::lock_guard lLock(m_Mutex);
        m_listWork.push_back(std::move(aWork));
    }
    m_Asked.notify_one();
    // Only a client that is asked for something needs a thread.
    if (!m_Thread.joinable()) {
        Start();
    }
}

void ServicesWorker::Start()
{
    try {
        m_Thread = std::thread(&ServicesWorker::Run, this);
        m_bNoThread = false;
    } catch (const std::system_error& lError) {
        if (!std::exchange(m_bNoThread, true)) {
            Log::Notice(std::string("game services: no thread could be made for them: ") + lError.what());
        }
        // Nothing was done without it, so every piece asked for is given up, and followed up at the next Deliver.
        const std::lock_guard lLock(m_Mutex);
        m_listWork.clear();
        m_nDone = int(std::ssize(m_listThen));
    }
}

void ServicesWorker::Deliver(bool aWaitForAll)
{
    int lDone = 0;
    {
        std::unique_lock lLock(m_Mutex);
        if (aWaitForAll) {
            m_Finished.wait(lLock, [this] { return m_nDone == std::ssize(m_listThen); });
        }
        lDone = std::exchange(m_nDone, 0);
    }
    // What follows may ask for more, which goes behind these.
    for (; lDone > 0; --lDone) {
        const std::function<void()> lThen = std::move(m_listThen.front());
        m_listThen.pop_front();
        Guarded("an online service's answer", lThen);
    }
}

void ServicesWorker::Run()
{
    for (;;) {
        std::function<void()> lWork;
        {
            std::unique_lock lLock(m_Mutex);
            m_Asked.wait(lLock, [this] { return m_bStopping || !m_listWork.empty(); });
            if (m_listWork.empty()) {
                return;
            }
            lWork = std::move(m_listWork.front());
            m_listWork.pop_front();
        }
        // A piece that throws after all answers as one that failed: what it was to fill stays as a failure.
        try {
            lWork();
        } catch (...) {
        }
        // What the work holds goes here, not on the main thread.
        lWork = nullptr;
        {
            const std::lock_guard lLock(m_Mutex);
            ++m_nDone;
        }
        m_Finished.notify_one();
    }
}

} // namespace tumble
