// dll: counts the computer's time in use in this login session into TimeS of ok.ini, in whole
// minutes, and adds one line per session to Record.dat. Started at logon by the autostart entry
// "Dll" or by the timing window; one copy per data folder. It ends when counting is switched off, and
// writes its line on logout or shutdown (SIGTERM, SIGHUP).
#include "chrome/clock.h"
#include "chrome/command_line.h"
#include "chrome/program_folder.h"
#include "chrome/single_run.h"
#include "countdown/counting_companion.h"

#include <csignal>
#include <ctime>
#include <iostream>
#include <optional>
#include <unistd.h>

namespace {

// The counting clock: it stops while the computer sleeps, so sleep does not count as use.
long long monotonicSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec);
}

// True when a stop signal came within a second.
bool stopSignalWithin(const sigset_t& stops) {
    const timespec second{1, 0};
    return sigtimedwait(&stops, nullptr, &second) > 0;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> answered = qc::answerCommandLine(
            argc, argv, "dll", "晴窗书院的开机计时程序：把本次开机的使用时间记入 ok.ini 和 Record.dat。",
            std::cout))
        return *answered;
    const auto folder = qc::ProgramFolder::forRunningProgram();
    // One copy per data folder, whatever runtime folder each session has.
    const qc::SingleRun onlyCopy("dll", qc::sessionMarkFile(folder).parent_path());
    if (!onlyCopy.claimed())
        return 0;

    // The stop signals are taken synchronously, so the line is written by the loop, not a handler.
    sigset_t stops;
    sigemptyset(&stops);
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaddset(&stops, signal);
    sigprocmask(SIG_BLOCK, &stops, nullptr);

    const qc::SystemClock clock;
    qc::CountingCompanion companion(folder);
    if (!companion.begin(clock.now(), monotonicSeconds()))
        return 0;
    for (;;) {
        if (stopSignalWithin(stops)) {
            companion.end(clock.now(), monotonicSeconds());
            return 0;
        }
        if (!companion.tick(clock.now(), monotonicSeconds()))
            return 0;
    }
}
