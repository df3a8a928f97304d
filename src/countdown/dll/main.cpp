// dll: counts the computer's time in use in this login session into TimeS of ok.ini, in whole
// minutes, and adds one line per session to Record.dat. Started at logon by the autostart entry
// "Dll" or by the timing window; one copy per data folder. It ends when counting is switched off, and
// writes its line on logout or shutdown (SIGTERM, SIGHUP).
#include "chrome/command_line.h"
#include "chrome/program_folder.h"
#include "chrome/single_run.h"
#include "countdown/counting_companion.h"
#include "settings/clock.h"

#include <algorithm>
#include <csignal>
#include <ctime>
#include <iostream>
#include <optional>
#include <poll.h>
#include <string_view>
#include <sys/inotify.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

// The counting clock: it stops while the computer sleeps, so sleep does not count as use.
long long monotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

long long monotonicSeconds() {
    return monotonicMs() / 1000;
}

// Reads what the folder watch has gathered; true when ok.ini was among it (or events were lost).
bool okIniChanged(int watch) {
    alignas(inotify_event) char buffer[4096];
    bool changed = false;
    for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            changed = changed || (event->mask & IN_Q_OVERFLOW) ||
                      (event->len > 0 && std::string_view(event->name) == "ok.ini");
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    return changed;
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

    // The stop signals come through a descriptor, so the line is written by the loop, not a
    // handler; the off switch through a watch on the folder of ok.ini. Between the two the process
    // sleeps to the next counted minute.
    sigset_t stops;
    sigemptyset(&stops);
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        sigaddset(&stops, signal);
    sigprocmask(SIG_BLOCK, &stops, nullptr);
    const int signals = ::signalfd(-1, &stops, SFD_CLOEXEC);
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ::inotify_add_watch(watch, folder.okIni().parent_path().c_str(), IN_CLOSE_WRITE | IN_MOVED_TO);

    const qc::SystemClock clock;
    qc::CountingCompanion companion(folder);
    if (!companion.begin(clock.now(), monotonicSeconds()))
        return 0;
    for (;;) {
        okIniChanged(watch); // what the companion wrote itself
        pollfd ready[] = {{signals, POLLIN, 0}, {watch, POLLIN, 0}};
        const long long untilMinute = companion.nextMinuteAt(monotonicSeconds()) * 1000 - monotonicMs();
        ::poll(ready, 2, static_cast<int>(std::max(0LL, untilMinute)));
        if (ready[0].revents & POLLIN) {
            companion.end(clock.now(), monotonicSeconds());
            return 0;
        }
        if ((ready[1].revents & POLLIN) && !okIniChanged(watch))
            continue;
        if (!companion.tick(clock.now(), monotonicSeconds()))
            return 0;
    }
}
