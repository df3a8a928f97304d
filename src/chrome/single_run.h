#pragma once
// One running copy per user of a companion program: an advisory lock on a file in the user's
// runtime folder, released by the system when the process ends however it ends (no stale locks).
#include <filesystem>
#include <string_view>

namespace qc {

class SingleRun {
public:
    // `name` tells the programs apart ("Tocka", "dll"); `folder` is where the lock lives, by
    // default $XDG_RUNTIME_DIR, else the temporary folder with the user's id in the name.
    explicit SingleRun(std::string_view name, std::filesystem::path folder = {});
    ~SingleRun();
    SingleRun(const SingleRun&) = delete;
    SingleRun& operator=(const SingleRun&) = delete;

    // True when this process holds the lock; false when another copy holds it or it cannot be taken.
    bool claimed() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace qc
