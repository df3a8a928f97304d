/*
 * Turns SIGTERM and SIGHUP into received(). The handler writes one byte into a socket pair, a
 * notifier on the other end wakes the event loop, and drain() empties the pair.
 */
#include "app/end_signal.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qc {

namespace {

int g_pair[2] = {-1, -1}; // [0] read by the event loop, [1] written by the handler

void onSignal(int) {
    // write can change errno, so saving and restoring it keeps the interrupted code's errno
    // intact.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_pair[1], &byte, 1);
    errno = saved;
}

} // namespace

EndSignal::EndSignal(QObject* parent) : QObject(parent) {
    // With non-blocking ends, the handler's write fails rather than blocks when the buffer is
    // full.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_pair) != 0)
        return; // the default action stays: the program ends unsaved, as before
    m_notifier = new QSocketNotifier(g_pair[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndSignal::drain);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

EndSignal::~EndSignal() {
    if (!m_notifier)
        return;
    // The default actions come back before the descriptors close, so no handler writes to a closed
    // socket.
    for (int signal : {SIGTERM, SIGHUP})
        std::signal(signal, SIG_DFL);
    ::close(g_pair[0]);
    ::close(g_pair[1]);
    g_pair[0] = g_pair[1] = -1;
}

void EndSignal::drain() {
    char bytes[16];
    // Reading until the pair is empty makes several signals before one wake-up give a single
    // received().
    while (::read(g_pair[0], bytes, sizeof bytes) > 0) {
    }
    emit received();
}

} // namespace qc
