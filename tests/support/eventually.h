#pragma once
// Waits for another process to react. The bound only ends a wait that would never end; it times
// nothing, and a test that passes never reaches it.
#include <chrono>
#include <functional>
#include <thread>

namespace qc::test {

// Polls `done`, calling `pause` between tries, until it holds or half a minute has gone.
inline bool pollUntil(const std::function<bool()>& done, const std::function<void()>& pause) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        pause();
    }
    return true;
}

// For a test without an event loop.
inline bool eventually(const std::function<bool()>& done) {
    return pollUntil(done, [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
}

} // namespace qc::test
