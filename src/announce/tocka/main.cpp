// Tocka: tells the hours from logon on, from the same Voice settings as the program. At rest it
// holds no window system: it sleeps to the next full hour or the next change of ok.ini,
// and starts its telling part, TockaTell, for an hour to tell. It ends when the announcement is
// switched off or handed back to the program.
#include "announce/logon_teller.h"
#include "chrome/command_line.h"
#include "chrome/program_folder.h"
#include "chrome/single_run.h"
#include "settings/clock.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/signalfd.h>
#include <sys/timerfd.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Reads what a descriptor gathered, so the next wait sleeps again.
void drain(int fd) {
    alignas(8) char buffer[4096];
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
}

// Wakes at the moment, or earlier when the system clock is set.
void wakeAt(int timer, long long epochSeconds) {
    itimerspec at{};
    at.it_value.tv_sec = static_cast<time_t>(epochSeconds);
    ::timerfd_settime(timer, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &at, nullptr);
}

// Watches the ok.ini of now: an edit in place, or its replacement (the old file loses its name).
// Not the whole folder, whose other files dll rewrites every minute. Without an ok.ini Tocka has
// ended already.
void watchSettings(int watch, const std::filesystem::path& okIni) {
    ::inotify_add_watch(watch, okIni.c_str(), IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF);
}

pid_t startTelling(const qc::ProgramFolder& folder) {
    const std::string program = folder.file("TockaTell").native();
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        std::cerr << "Tocka: " << program << ": cannot be started\n";
        return 0;
    }
    return pid;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> answered = qc::answerCommandLine(
            argc, argv, "Tocka", "晴窗书院的整点报时程序：开机后按报时设置报时。", std::cout))
        return *answered;
    if (!qc::displayNamed()) {
        std::cerr << qc::kNoDisplay << '\n';
        return 1;
    }
    const qc::SingleRun run("Tocka");
    if (!run.claimed())
        return 0;
    const auto folder = qc::ProgramFolder::forRunningProgram();

    sigset_t ended;
    sigemptyset(&ended);
    sigaddset(&ended, SIGCHLD);
    sigprocmask(SIG_BLOCK, &ended, nullptr);
    const int children = ::signalfd(-1, &ended, SFD_CLOEXEC | SFD_NONBLOCK);
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    const int timer = ::timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK);

    const qc::SystemClock clock;
    qc::LogonRest rest(folder, clock);
    pid_t telling = 0;
    for (;;) {
        while (telling > 0 && ::waitpid(telling, nullptr, WNOHANG) == telling)
            telling = 0;
        const qc::RestCheck check = rest.check();
        if (!check.keepRunning) {
            if (telling > 0)
                ::kill(telling, SIGTERM);
            return 0;
        }
        if (check.tellNow && telling == 0)
            telling = startTelling(folder);
        watchSettings(watch, folder.okIni());
        wakeAt(timer, qc::epochOfLocal(check.wakeAt));
        pollfd ready[] = {{timer, POLLIN, 0}, {watch, POLLIN, 0}, {children, POLLIN, 0}};
        ::poll(ready, 3, -1);
        for (int fd : {timer, watch, children})
            drain(fd);
    }
}
