#pragma once
// cSysTray1: the program's icon in the notification area, present from start-up to the end.
#include "chrome/program_folder.h"

#include <QObject>
#include <QSystemTrayIcon>

#include <string>

class QAction;
class QMenu;
class QWidget;

namespace qc {

class TrayIcon : public QObject {
    Q_OBJECT
public:
    TrayIcon(const ProgramFolder& folder, QWidget* window);

    // False on a desktop without a notification area.
    bool available() const { return m_icon != nullptr; }
    void show();
    // The tooltip "您共学习了： " & today's minutes as the statistics count them & " 分钟", and
    // today's lesson count or plan on a second line.
    void setMinutes(long long minutes);
    void setToday(const std::string& today);
    // A left or middle click toggles the window; the right click only opens the menu, as a window
    // hidden under it would take the menu along.
    void activate(QSystemTrayIcon::ActivationReason reason);
    // The check of "隐藏时也打铃", as stored.
    void showRingWhileHidden(bool on);

signals:
    // A left or middle click on the icon.
    void pressed();
    // The icon's menu: "显示主窗口", "学习统计", "隐藏时也打铃", "日历同步", "退出".
    void showWindowChosen();
    void statisticsChosen();
    void calendarSyncChosen();
    void quitChosen();
    // The check item "隐藏时也打铃" chosen: whether it is on now.
    void ringWhileHiddenChosen(bool on);

private:
    QMenu* buildMenu();
    void showTooltip();

    QSystemTrayIcon* m_icon = nullptr;
    QAction* m_ringWhileHidden = nullptr;
    long long m_minutes = -1;
    std::string m_today;
};

} // namespace qc
