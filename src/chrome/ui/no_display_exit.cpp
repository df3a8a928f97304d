#include "chrome/ui/no_display_exit.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace qc {

namespace {

QtMessageHandler g_previous = nullptr;

// The only fatal message while the application connects is the platform's: no display.
void sayNoDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        g_previous(type, context, message);
        return;
    }
    std::fprintf(stderr, "%s\n", kNoDisplay);
    std::_Exit(1);
}

} // namespace

NoDisplayExit::NoDisplayExit() {
    g_previous = qInstallMessageHandler(sayNoDisplay);
}

void NoDisplayExit::connected() {
    if (g_previous)
        qInstallMessageHandler(g_previous);
    g_previous = nullptr;
}

} // namespace qc
