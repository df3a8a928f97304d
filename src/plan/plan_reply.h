#pragma once
// What the plan's windows tell the user after a click, in order, and whether the window closes.
#include "chrome/seams.h"

#include <string>
#include <vector>

namespace qc {

struct PlanMessage {
    std::string text;
    MessageIcon icon = MessageIcon::None;
    bool operator==(const PlanMessage&) const = default;
};

struct PlanReply {
    std::vector<PlanMessage> messages;
    bool close = false;
};

} // namespace qc
