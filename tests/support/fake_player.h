#pragma once
// A player that records what it is told and sends the events the test asks for.
#include "chrome/ui/media_player.h"

#include <string>
#include <vector>

namespace qc::test {

class FakePlayer final : public EventPlayer {
public:
    void play(const std::string& path) override { played.push_back(path); }
    void stop() override { ++stops; }
    void setAttenuation(int hundredthsOfDb) override { attenuation = hundredthsOfDb; }

    void open() { emit streamOpened(); }
    void end() { emit streamEnded(); }
    void fail() { emit failed(); }

    std::vector<std::string> played;
    int stops = 0;
    int attenuation = 0;
};

} // namespace qc::test
