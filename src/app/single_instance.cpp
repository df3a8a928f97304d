/*
 * Keeps one running instance per folder. claim takes an exclusive, non-blocking flock on a lock
 * file and, if it gets it, binds a listening Unix socket beside it; readable events on that socket
 * become anotherStarted. A later start whose claim fails calls wakeFirst, which only connects to
 * that socket and closes it again. The folder is the given one, or else the runtime location, or
 * else the temporary folder. The destructor removes the socket file it bound and releases the lock
 * by closing its descriptor.
 */
#include "app/single_instance.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace qc {

namespace {

// The socket's address; nothing when the path is too long for one.
std::optional<sockaddr_un> socketAddress(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The comparison is >= because the zero-initialised address must keep one zero byte after the
    // name, so a name exactly as long as sun_path is refused.
    if (static_cast<std::size_t>(name.size()) >= sizeof(address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return address;
}

} // namespace

SingleInstance::SingleInstance(QString folder, QObject* parent)
    : QObject(parent), m_folder(std::move(folder)) {
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (m_folder.isEmpty())
        m_folder = QDir::tempPath();
}

SingleInstance::~SingleInstance() {
    // Only an instance that bound the socket removes its file; a second start never listens, keeps
    // m_listener at -1 and leaves the first one's socket alone.
    if (m_listener >= 0) {
        ::close(m_listener);
        ::unlink(QFile::encodeName(socketPath()).constData());
    }
    if (m_lock >= 0)
        ::close(m_lock);
}

QString SingleInstance::socketPath() const {
    return QDir(m_folder).filePath(QStringLiteral("qingchuang.socket"));
}

bool SingleInstance::claim() {
    QDir().mkpath(m_folder);
    const QByteArray lockPath = QFile::encodeName(QDir(m_folder).filePath(QStringLiteral("qingchuang.lock")));
    m_lock = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Without a lock file to hold (a folder that cannot be written) the program still runs.
    if (m_lock < 0)
        return true;
    // LOCK_NB makes a lock that is already held fail at once instead of waiting; the descriptor is
    // reset to -1 so the destructor does not close it twice.
    if (::flock(m_lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_lock);
        m_lock = -1;
        return false;
    }
    listen();
    return true;
}

void SingleInstance::listen() {
    const auto address = socketAddress(socketPath());
    if (!address)
        return;
    // A socket left by an instance that crashed would refuse the new one.
    ::unlink(address->sun_path);
    m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_listener < 0)
        return;
    const auto* place = reinterpret_cast<const sockaddr*>(&*address);
    // Mode 0600 lets only the owner connect; any failing step leaves no listener, and the instance
    // still runs without hearing later starts.
    if (::bind(m_listener, place, sizeof(*address)) != 0 || ::chmod(address->sun_path, 0600) != 0 ||
        ::listen(m_listener, 8) != 0) {
        ::close(m_listener);
        m_listener = -1;
        return;
    }
    m_knocks = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
    connect(m_knocks, &QSocketNotifier::activated, this, &SingleInstance::takeKnocks);
}

void SingleInstance::takeKnocks() {
    int knock = -1;
    // The listener is non-blocking, so accept4 returns -1 once the queue is empty; several queued
    // knocks drain together into a single anotherStarted.
    while ((knock = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0)
        ::close(knock);
    emit anotherStarted();
}

void SingleInstance::wakeFirst() const {
    const auto address = socketAddress(socketPath());
    if (!address)
        return;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return;
    // A local connection is queued at once, without waiting on the first instance; the connection
    // itself is the knock.
    ::connect(socket, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address));
    ::close(socket);
}

// The message is printed to stderr before the box opens; exec blocks until the user closes the
// box.
void showAlreadyRunning() {
    std::fprintf(stderr, "%s\n", kAlreadyRunning.toUtf8().constData());
    QMessageBox box(QMessageBox::Warning, QStringLiteral("晴窗书院"), kAlreadyRunning, QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

} // namespace qc
