/*
 * Builds a temporary program folder with the voice files, logs every playback and notice as a line
 * stamped with the fake clock, and drives the announcement's three timers over that clock.
 * TellingLog writes the lines. LogPlayer and LogNotifier are the doubles that feed it, and
 * AnnounceFixture wires them into a HourAnnouncement. TimerRunner learns about timer changes only
 * by polling timer(), so a test calls sync() after each outside call into the announcement before
 * running on.
 */
#pragma once
// A program folder with the voice files, one log of everything told, the running announcement, and
// its timers run on the fake clock the way its beat runs them.
#include "announce/announcement_model.h"
#include "settings/ini_file.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qc::test {

using Settings = std::vector<std::pair<const char*, const char*>>;

// "13:00:01.700 Meds2 Voice/1.wav", "0:00:00.000 notice 现在是凌晨：12 点整 | 晴窗书院为您报时".
class TellingLog {
public:
    TellingLog(const FakeClock& clock, const ProgramFolder& folder) : m_clock(clock), m_folder(folder) {}
    void add(const std::string& what) {
        // Pads the milliseconds within the second to three digits: 700 becomes 1700 and then 700,
        // and 5 becomes 1005 and then 005.
        const std::string ms = std::to_string(1000 + m_clock.milliseconds() % 1000).substr(1);
        lines.push_back(formatTime(m_clock.now()) + "." + ms + " " + what);
    }
    std::string inFolder(const std::string& path) const {
        // Paths under the program folder are logged relative to it, such as Voice/1.wav; any other
        // path is logged whole.
        const std::string root = m_folder.root().string() + "/";
        return path.starts_with(root) ? path.substr(root.size()) : path;
    }
    std::vector<std::string> lines;

private:
    const FakeClock& m_clock;
    const ProgramFolder& m_folder;
};

class LogPlayer final : public SoundPlayer {
public:
    LogPlayer(TellingLog& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void play(const std::string& path) override { m_log.add(m_name + " " + m_log.inFolder(path)); }
    void stop() override { m_log.add(m_name + " stop"); }

private:
    TellingLog& m_log;
    std::string m_name;
};

class LogNotifier final : public QueuedNotifier {
public:
    explicit LogNotifier(TellingLog& log) : m_log(log) {}
    void showNotice(const std::string& message, const std::string& title) override {
        m_log.add("notice " + message + " | " + title);
    }

private:
    TellingLog& m_log;
};

struct AnnounceFixture {
    // The body runs after every member is built, the announcement included. Each voice file holds
    // only the text RIFF.
    AnnounceFixture() {
        std::filesystem::create_directories(dir / "Voice");
        for (const char* name : {"AM", "Midday", "PM", "Night", "ClearMorning"})
            writeBytes(dir / "Voice" / (std::string(name) + ".wav"), "RIFF");
        for (int n = 1; n <= 12; ++n)
            writeBytes(dir / "Voice" / (std::to_string(n) + ".wav"), "RIFF");
    }
    // Each pair is written under the Voice section of ok.ini. A failed write fails the test
    // without stopping it.
    void store(const Settings& settings) const {
        for (const auto& [key, value] : settings)
            EXPECT_TRUE(WriteSetting(folder.okIni(), "Voice", key, value));
    }
    void startAt(int hour, int minute, int second) { clock.set(DateTime{2003, 5, 6, hour, minute, second}); }
    // Both players and the notifier are members, so the parts stay valid as long as the fixture
    // does.
    TellingParts telling() { return {meds, meds2, notifier}; }
    AnnouncementParts parts() { return {autostart, starter, notifier}; }

    // Declaration order matters: folder needs dir, log needs clock and folder, and announcement
    // comes last because telling() hands it the players and the notifier.
    TempFolder dir;
    ProgramFolder folder{dir.path()};
    FakeClock clock;
    TellingLog log{clock, folder};
    LogPlayer meds{log, "Meds"};
    LogPlayer meds2{log, "Meds2"};
    LogNotifier notifier{log};
    RecordingAutostart autostart;
    RecordingStarter starter;
    HourAnnouncement announcement{folder, clock, telling()};
};

// The announcement's timers as its beat's timers behave: a timer enabled, or given a new interval,
// counts from that moment; after each tick the next one is an interval away.
class TimerRunner {
public:
    TimerRunner(HourAnnouncement& model, FakeClock& clock) : m_model(model), m_clock(clock) { sync(); }

    // After a call into the announcement from outside a tick.
    void sync() {
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            const TimerState now = m_model.timer(static_cast<AnnounceTimer>(i));
            Slot& slot = m_slots[i];
            // A disabled timer loses its due time. A timer that is newly enabled, has a new
            // interval or has no due time counts a full interval from now. An unchanged timer
            // keeps its due time, so polling does not push it back. For example, an interval of
            // 1000 enabled at 0 is due at 1000, and after that tick sync sets 2000.
            if (!now.enabled)
                slot.due.reset();
            else if (!slot.seen.enabled || slot.seen.intervalMs != now.intervalMs || !slot.due)
                slot.due = m_now + now.intervalMs;
            slot.seen = now;
        }
    }

    void runSeconds(long long seconds) {
        const long long end = m_now + seconds * 1000;
        while (true) {
            std::optional<std::size_t> next;
            // Picks the earliest due time within the run; on equal times the lower slot goes
            // first.
            for (std::size_t i = 0; i < m_slots.size(); ++i)
                if (m_slots[i].due && *m_slots[i].due <= end &&
                    (!next || *m_slots[i].due < *m_slots[*next].due))
                    next = i;
            if (!next)
                break;
            advanceTo(*m_slots[*next].due);
            // The due time is cleared before the tick, so the sync afterwards re-arms the timer
            // from this moment if it is still enabled.
            m_slots[*next].due.reset();
            m_model.tick(static_cast<AnnounceTimer>(*next));
            sync();
        }
        // The clock always ends at the run's end, even when nothing ticked.
        advanceTo(end);
    }

private:
    struct Slot {
        TimerState seen;
        std::optional<long long> due;
    };
    void advanceTo(long long ms) {
        m_clock.advanceMilliseconds(static_cast<std::uint32_t>(ms - m_now));
        m_now = ms;
    }

    HourAnnouncement& m_model;
    FakeClock& m_clock;
    // Slot i stands for the AnnounceTimer whose value is i. m_now counts milliseconds from the
    // runner's construction, not clock time.
    std::array<Slot, 3> m_slots{};
    long long m_now = 0;
};

} // namespace qc::test
