#pragma once
// How long the user has left the keyboard and mouse alone, as the desktop says; chosen at start
// (the X screen saver extension on X11). Nothing when the desktop cannot tell.
#include <optional>

namespace qc {

class IdleSource {
public:
    virtual ~IdleSource() = default;
    virtual std::optional<long long> idleSeconds() const = 0;
};

} // namespace qc
