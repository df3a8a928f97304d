/*
 * Runs one job on a thread of its own, or inline, and joins it before destruction.
 */
#include "chrome/ui/work_aside.h"

#include <system_error>

namespace qc {

WorkAside::WorkAside(const std::function<void()>& work) {
    try {
        m_thread = std::thread(work);
    } catch (const std::system_error&) {
        work();
    }
}

// A thread destroyed while still joinable ends the program.
WorkAside::~WorkAside() {
    wait();
}

void WorkAside::wait() {
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace qc
