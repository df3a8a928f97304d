#include "chrome/ui/qt_path.h"

#include <QFile>

#include <fcntl.h>
#include <map>
#include <mutex>

namespace qc {

namespace {

bool qtKeeps(const std::string& bytes) {
    return QFile::encodeName(QFile::decodeName(QByteArray::fromStdString(bytes))).toStdString() == bytes;
}

// Descriptors stay open for the run: a program reaches a handful of folders this way. Any thread
// may ask (the read-ahead works beside the window), so the map is taken under its lock.
int descriptorOf(const std::filesystem::path& folder) {
    static std::mutex guard;
    static std::map<std::filesystem::path, int> open;
    const std::lock_guard<std::mutex> hold(guard);
    auto found = open.find(folder);
    if (found != open.end())
        return found->second;
    int fd = ::open(folder.c_str(), O_PATH | O_CLOEXEC);
    if (fd >= 0)
        open.emplace(folder, fd);
    return fd;
}

} // namespace

QString qtPath(const std::filesystem::path& path) {
    if (qtKeeps(path.native()))
        return QFile::decodeName(QByteArray::fromStdString(path.native()));
    std::filesystem::path reached, rest;
    for (const std::filesystem::path& part : path) {
        rest /= part;
        if (!qtKeeps(part.native())) {
            reached /= rest;
            rest.clear();
        }
    }
    const int fd = descriptorOf(reached);
    if (fd < 0)
        return QFile::decodeName(QByteArray::fromStdString(path.native())); // missing either way
    std::filesystem::path through = std::filesystem::path("/proc/self/fd") / std::to_string(fd);
    if (!rest.empty())
        through /= rest;
    return QFile::decodeName(QByteArray::fromStdString(through.native()));
}

} // namespace qc
