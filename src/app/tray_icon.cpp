#include "app/tray_icon.h"

#include "chrome/ui/look.h"

#include <QSystemTrayIcon>
#include <QWidget>

namespace qc {

TrayIcon::TrayIcon(const ProgramFolder& folder, QWidget* window) : QObject(window) {
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    QIcon picture(programFile(folder, "skin/tray.png"));
    if (picture.isNull() || picture.availableSizes().isEmpty())
        picture = window->windowIcon();
    m_icon = new QSystemTrayIcon(picture, this);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A double click arrives as a press followed by a double click: one toggle is enough.
        if (reason != QSystemTrayIcon::DoubleClick)
            emit pressed();
    });
    setMinutes(0);
    show();
}

void TrayIcon::show() {
    if (m_icon)
        m_icon->show();
}

void TrayIcon::setMinutes(long long minutes) {
    if (!m_icon || minutes == m_minutes)
        return;
    m_minutes = minutes;
    m_icon->setToolTip(QStringLiteral("您共学习了： %1 分钟").arg(minutes));
}

} // namespace qc
