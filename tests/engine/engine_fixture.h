#pragma once
// A lesson engine on a fake clock, with every announcement logged with the time it happened.
#include "engine/lesson_engine.h"
#include "settings/ini_file.h"
#include "support/doubles.h"
#include "support/fake_clock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qc::test {

// Logs "8:45:01 下1" for the bell at the end of lesson 1 ("上" a lesson start, "放" the end of the day)
// and the message of a notice. `during` runs inside a bell or a notice, as the window's timers do
// while a modal popup is open.
class Announcements final : public Announcer, public QueuedNotifier {
public:
    explicit Announcements(const Clock& clock) : m_clock(clock) {}
    void announce(const BellMoment& moment) override {
        const char* kind = moment.dayOver ? "放" : moment.breakFlag ? "下" : "上";
        log.push_back(formatTime(m_clock.now()) + " " + kind + std::to_string(moment.lesson));
        if (during)
            during();
    }
    void showNotice(const std::string& message, const std::string& title) override {
        log.push_back(formatTime(m_clock.now()) + " " + message);
        titles.push_back(title);
        if (during)
            during();
    }
    std::vector<std::string> log;
    std::vector<std::string> titles;
    std::function<void()> during;

private:
    const Clock& m_clock;
};

class EngineFixture {
public:
    TempFolder dir;
    ProgramFolder folder{dir.path()};
    FakeClock clock{DateTime{2003, 5, 6, 8, 0, 0}};
    Announcements said{clock};
    ScriptedPrompter prompter;
    std::unique_ptr<LessonEngine> engine =
        std::make_unique<LessonEngine>(folder, clock, said, said, prompter);
    // The main window's three boxes, rewritten whenever the engine writes them back.
    std::string keshi = "8", text1 = "45", text2 = "10";

    const EngineView& view() const { return engine->view(); }
    std::string stored(std::string_view key) const {
        return ReadSetting(folder.okIni(), "Time", key, "<none>");
    }
    void store(std::string_view key, std::string_view value) {
        EXPECT_TRUE(WriteSetting(folder.okIni(), "Time", key, value));
    }

    // Seconds pass one by one; each timer that the view says runs fires `perSecond` times.
    void runUntil(const DateTime& end, int perSecond = 1) {
        while (clock.now() < end) {
            clock.advanceSeconds(1);
            for (int i = 0; i < perSecond; ++i)
                fireTimers();
        }
    }
    void fireTimers() {
        if (view().engineTickOn)
            engine->tick();
        if (view().pauseTickOn)
            engine->pauseTick(1);
        engine->progressTick();
        syncBoxes();
    }
    void syncBoxes() {
        if (view().boxesRevision == m_revision)
            return;
        m_revision = view().boxesRevision;
        keshi = view().boxes.lessonCount;
        text1 = view().boxes.lessonLength;
        text2 = view().boxes.breakLength;
    }
    bool start() { return engine->start({keshi, text1, text2}); }

private:
    unsigned m_revision = 0;
};

inline DateTime at(int h, int m, int s, int day = 6) {
    return DateTime{2003, 5, day, h, m, s};
}

} // namespace qc::test
