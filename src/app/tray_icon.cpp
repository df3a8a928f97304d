/*
 * Wraps a QSystemTrayIcon for the main window. The constructor always builds the context menu,
 * whose actions are forwarded as signals, but it creates the icon only where a notification area
 * exists, so methods that touch the icon check m_icon first. The picture falls back to the
 * window's icon when skin/tray.png is missing or has no sizes. Minutes and today's text are
 * cached, and the tooltip is rewritten only when one of them changes.
 */
#include "app/tray_icon.h"

#include "chrome/ui/look.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

namespace qc {

TrayIcon::TrayIcon(const ProgramFolder& folder, QWidget* window) : QObject(window) {
    // Made even without a notification area, where nothing ever shows it.
    QMenu* menu = buildMenu();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    QIcon picture(programFile(folder, "skin/tray.png"));
    if (picture.isNull() || picture.availableSizes().isEmpty())
        picture = window->windowIcon();
    // The icon is owned by this object, which in turn is owned by the window.
    m_icon = new QSystemTrayIcon(picture, this);
    connect(m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::activate);
    m_icon->setContextMenu(menu);
    // m_minutes starts at -1, so this call differs from it and writes the first tooltip with 0
    // minutes.
    setMinutes(0);
    show();
}

// A double click arrives as a press followed by a double click: one toggle is enough.
void TrayIcon::activate(QSystemTrayIcon::ActivationReason reason) {
    // Context and DoubleClick reasons emit nothing, so a double click toggles once, through its
    // first press.
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::MiddleClick)
        emit pressed();
}

// The menu comes with the context button.
QMenu* TrayIcon::buildMenu() {
    // The menu is parented to the window given to the constructor, which is this object's parent.
    auto* menu = new QMenu(qobject_cast<QWidget*>(parent()));
    menu->setFont(songFont());
    connect(menu->addAction(QStringLiteral("显示主窗口")), &QAction::triggered, this,
            &TrayIcon::showWindowChosen);
    connect(menu->addAction(QStringLiteral("学习统计")), &QAction::triggered, this,
            &TrayIcon::statisticsChosen);
    m_ringWhileHidden = menu->addAction(QStringLiteral("隐藏时也打铃"));
    m_ringWhileHidden->setCheckable(true);
    // A checkable action's triggered signal carries the new check state, so it is forwarded as the
    // bool of ringWhileHiddenChosen.
    connect(m_ringWhileHidden, &QAction::triggered, this, &TrayIcon::ringWhileHiddenChosen);
    connect(menu->addAction(QStringLiteral("日历同步")), &QAction::triggered, this,
            &TrayIcon::calendarSyncChosen);
    menu->addSeparator();
    connect(menu->addAction(QStringLiteral("退出")), &QAction::triggered, this, &TrayIcon::quitChosen);
    return menu;
}

void TrayIcon::showRingWhileHidden(bool on) {
    m_ringWhileHidden->setChecked(on);
}

void TrayIcon::show() {
    if (m_icon)
        m_icon->show();
}

void TrayIcon::setMinutes(long long minutes) {
    // Without an icon there is no tooltip to write, and an unchanged value leaves it as it is.
    if (!m_icon || minutes == m_minutes)
        return;
    m_minutes = minutes;
    showTooltip();
}

void TrayIcon::setToday(const std::string& today) {
    if (!m_icon || today == m_today)
        return;
    m_today = today;
    showTooltip();
}

void TrayIcon::showTooltip() {
    QString tip = QStringLiteral("您共学习了： %1 分钟").arg(m_minutes);
    if (!m_today.empty())
        tip += QStringLiteral("\n") + qs(m_today);
    m_icon->setToolTip(tip);
}

} // namespace qc
