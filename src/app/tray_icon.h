#pragma once
// cSysTray1: the program's icon in the notification area, present from start-up to the end.
#include "chrome/program_folder.h"

#include <QObject>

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
    // The tooltip "您共学习了： " & minutes & " 分钟".
    void setMinutes(long long minutes);

signals:
    // Any mouse button on the icon.
    void pressed();

private:
    QSystemTrayIcon* m_icon = nullptr;
    long long m_minutes = -1;
};

} // namespace qc
