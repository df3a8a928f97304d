// Tocka as a real process in a temporary program folder.
#include "announce/ui/announcement_settings_window.h"

#include "announce/announcement_model.h"
#include "chrome/autostart_entries.h"
#include "chrome/single_run.h"
#include "settings/ini_file.h"
#include "support/doubles.h"
#include "support/event_loop.h"
#include "support/fake_clock.h"
#include "support/fake_player.h"
#include "support/temp_folder.h"
#include "support/widgets.h"

#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

namespace qc {
namespace {

// A generous bound for another process to react; it ends the wait early, it times nothing.
constexpr int kPatienceMs = 20000;

class TockaProcess : public ::testing::Test {
protected:
    void SetUp() override {
        const auto built = std::filesystem::path(qEnvironmentVariable("QC_DIST_DIR").toStdString()) / "Tocka";
        ASSERT_TRUE(std::filesystem::exists(built)) << built;
        std::filesystem::copy_file(built, dir / "Tocka");
        std::filesystem::copy_file(built.parent_path() / "TockaTell", dir / "TockaTell");
        std::filesystem::create_directories(run);
        std::filesystem::permissions(run, std::filesystem::perms::owner_all);
        // Started Tockas inherit it: their lock lives here, apart from any other copy.
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(run.string()));
    }

    void store(const char* key, const char* value) {
        EXPECT_TRUE(WriteSetting(folder.okIni(), "Voice", key, value));
    }
    // True while some Tocka holds the lock of this runtime folder.
    bool tockaRuns() const { return !SingleRun("Tocka", run).claimed(); }

    QProcess* startTocka() {
        auto* process = new QProcess;
        processes.emplace_back(process);
        process->start(QString::fromStdString((dir / "Tocka").string()), {});
        return process;
    }
    void TearDown() override {
        for (auto& process : processes) {
            process->kill();
            process->waitForFinished(kPatienceMs);
        }
    }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    std::filesystem::path run = dir.path() / "run";
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(TockaProcess, ASecondStartEndsAtOnceAndTheFirstEndsWhenHandedBack) {
    store("RunWin", "1");
    store("SaveVoice", "1");
    QProcess* first = startTocka();
    ASSERT_TRUE(test::eventuallyHandlingEvents(
        [&] { return tockaRuns() || first->state() == QProcess::NotRunning; }));
    ASSERT_EQ(first->state(), QProcess::Running) << first->readAllStandardError().toStdString();

    QProcess* second = startTocka();
    ASSERT_TRUE(second->waitForFinished(kPatienceMs));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);

    store("RunWin", "2");
    ASSERT_TRUE(first->waitForFinished(kPatienceMs));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
}

// At rest Tocka holds no window system: no Qt library is in the process until an hour is told.
TEST_F(TockaProcess, RestsWithoutAWindowSystem) {
    store("RunWin", "1");
    store("SaveVoice", "2"); // the ticked hours: none, so nothing is told while the test runs
    QProcess* tocka = startTocka();
    ASSERT_TRUE(test::eventuallyHandlingEvents(
        [&] { return tockaRuns() || tocka->state() == QProcess::NotRunning; }));
    ASSERT_EQ(tocka->state(), QProcess::Running);
    const std::string maps = test::readBytes("/proc/" + std::to_string(tocka->processId()) + "/maps");
    EXPECT_EQ(maps.find("libQt6"), std::string::npos);
}

// Starts detached as the program does, and keeps the id so the test can end what it started.
class DetachedStarter final : public ProgramStarter {
public:
    bool start(const std::string& program) override {
        return QProcess::startDetached(QString::fromStdString(program), {}, {}, &pid);
    }
    ~DetachedStarter() override {
        if (pid > 0)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
    qint64 pid = 0;
};

TEST_F(TockaProcess, AConfirmAtLogonLeavesAValidEntryAndARunningTocka) {
    XdgAutostartEntries autostart(dir.path() / "autostart");
    DetachedStarter starter;
    test::FakeClock clock;
    test::RecordingNotifier notifier;
    test::FakePlayer meds, meds2;
    HourAnnouncement announcement(folder, clock, {meds, meds2, notifier});
    const AnnouncementParts parts{autostart, starter, notifier};
    AnnouncementSettingsWindow window(folder, announcement, parts);
    window.show();
    test::click(window, "Option1_1");
    test::click(window, "Command1");

    const std::filesystem::path entry = autostart.entryFile("TockaTime");
    ASSERT_TRUE(std::filesystem::exists(entry));
    EXPECT_NE(test::readBytes(entry).find("Name=晴窗书院 整点报时"), std::string::npos);
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") == 0) {
        EXPECT_EQ(std::system(("desktop-file-validate '" + entry.string() + "'").c_str()), 0);
    }
    ASSERT_GT(starter.pid, 0);
    EXPECT_TRUE(test::eventuallyHandlingEvents([&] { return tockaRuns(); }));
    EXPECT_TRUE(notifier.notices.empty());

    store("SaveVoice", ""); // switched off: Tocka ends itself
    EXPECT_TRUE(test::eventuallyHandlingEvents([&] { return !tockaRuns(); }));
    if (!tockaRuns())
        starter.pid = 0; // ended: nothing left to end, and its id may be another's by now
}

} // namespace
} // namespace qc
