#pragma once
// cSysTray1: the program's icon in the notification area, present from start-up to the end.
#include "chrome/program_folder.h"

#include <QObject>

#include <string>

class QSystemTrayIcon;
class QWidget;

namespace qc {

class TrayIcon : public QObject {
    Q_OBJECT
public:
    TrayIcon(const ProgramFolder& folder, QWidget* window);

    // False on a desktop without a notification area.
    bool available() const { return m_icon != nullptr; }
    void show();
    // The tooltip "您共学习了： " & minutes & " 分钟", and today's plan on a second line.
    void setMinutes(long long minutes);
    void setToday(const std::string& today);

signals:
    // Any mouse button on the icon.
    void pressed();
    // The icon's menu: "显示主窗口", "学习统计", "退出".
    void showWindowChosen();
    void statisticsChosen();
    void quitChosen();

private:
    void buildMenu();
    void showTooltip();

    QSystemTrayIcon* m_icon = nullptr;
    long long m_minutes = -1;
    std::string m_today;
};

} // namespace qc
