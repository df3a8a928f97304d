#pragma once
// Work begun on another core and waited for before its results are used: start-up work that needs
// nothing of Qt runs while Qt connects to the display.
#include <functional>
#include <thread>

namespace qc {

class WorkAside {
public:
    // Runs `work` on a thread of its own; here and now where no thread can be started.
    explicit WorkAside(const std::function<void()>& work);
    ~WorkAside();
    WorkAside(const WorkAside&) = delete;
    WorkAside& operator=(const WorkAside&) = delete;

    // Returns once the work is done.
    void wait();

private:
    std::thread m_thread;
};

} // namespace qc
