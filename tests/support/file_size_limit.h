#pragma once
// A store run as a forked child under a file-size limit (ulimit -f), the stand-in for a full disk:
// the child starts as every program of the set starts, so a write past the limit fails (EFBIG)
// rather than ending it.
#include "chrome/program_folder.h"

#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qc::test {

inline constexpr int kStoreFailed = 3;

// The child's wait status: exited 0 when `store` said it stored, kStoreFailed when it said it did not.
inline int statusOfLimitedStore(rlim_t limitBytes, const std::function<bool()>& store) {
    const pid_t child = ::fork();
    if (child == 0) {
        ProgramFolder::forRunningProgram();
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = limitBytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(store() ? 0 : kStoreFailed);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

inline bool storeFailed(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) == kStoreFailed;
}

} // namespace qc::test
