#pragma once
// Counts how often files of a folder are replaced (a new file renamed over the name), so a test can
// tell one batched write from a string of single ones, whatever the final contents.
#include <filesystem>
#include <map>
#include <string>

#include <sys/inotify.h>
#include <unistd.h>

namespace qc::test {

class FileReplacements {
public:
    explicit FileReplacements(const std::filesystem::path& folder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(m_fd, folder.c_str(), IN_MOVED_TO);
    }
    ~FileReplacements() { ::close(m_fd); }
    FileReplacements(const FileReplacements&) = delete;
    FileReplacements& operator=(const FileReplacements&) = delete;

    // Replacements of each file name since the watch began.
    std::map<std::string, int> byName() {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                ++m_counts[event->name];
                p += sizeof(inotify_event) + event->len;
            }
        return m_counts;
    }

private:
    int m_fd;
    std::map<std::string, int> m_counts;
};

} // namespace qc::test
