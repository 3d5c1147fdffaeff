#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tumble {

// A thread of its own for the slow work of a local client, such as waiting for a file that another program holds, so
// that no frame waits for it. The pieces of work are done one at a time, in the order they were asked for. What is to
// follow a piece stays on the main thread and runs there at the first Deliver after the piece is done, in the same
// order.
class ServicesWorker {
public:
    ServicesWorker() = default;
    ServicesWorker(const ServicesWorker&) = delete;
    ServicesWorker& operator=(const ServicesWorker&) = delete;
    // Finishes the work already asked for, so that none is left half done, then ends the thread. What was to follow
    // is dropped.
    ~ServicesWorker();

    // aWork runs on the thread: it may use only what it holds. aThen runs on the main thread.
    void Post(std::function<void()> aWork, std::function<void()> aThen);
    // Runs what follows each piece of work that is done. With aWaitForAll it first waits until every piece asked for
    // is done, so that each answer comes at the same frame however long its work takes.
    void Deliver(bool aWaitForAll);
    // Pieces of work whose follow-up has not yet run.
    int GetWaiting() const { return int(m_listThen.size()); }
    // False after the thread could not be made, until it is: meanwhile no piece is done, and each is followed up as
    // one that failed. The next piece asked for tries to make it again.
    bool HasThread() const { return !m_bNoThread; }

private:
    void Start();
    void Run();

    // The main thread's own.
    std::deque<std::function<void()>> m_listThen;
    bool m_bNoThread = false;

    std::mutex m_Mutex;
    std::condition_variable m_Asked;
    std::condition_variable m_Finished;
    std::deque<std::function<void()>> m_listWork;
    // Done, and not yet delivered.
    int m_nDone = 0;
    bool m_bStopping = false;
    std::thread m_Thread;
};

} // namespace tumble
