#pragma once
// How long the user has left the keyboard and mouse alone, as the desktop says; chosen at start
// (the X screen saver extension on X11, the compositor over the session bus on Wayland). Nothing
// when the desktop cannot tell.
#include <functional>
#include <optional>

namespace qc {

class IdleSource {
public:
    using Answer = std::function<void(std::optional<long long> seconds)>;
    virtual ~IdleSource() = default;
    // Answers at once or later (a desktop asked over its bus), never by waiting.
    virtual void askIdleSeconds(Answer answer) = 0;
};

} // namespace qc
