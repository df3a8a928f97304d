#include "app/tray_icon.h"
#include "support/temp_folder.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

namespace qc {
namespace {

TEST(TrayIcon, TheRightClickLeavesTheWindowToTheMenu) {
    test::TempFolder dir;
    QWidget window;
    TrayIcon tray(ProgramFolder(dir.path()), &window);
    struct Case {
        QSystemTrayIcon::ActivationReason reason;
        int toggles;
    } cases[] = {{QSystemTrayIcon::Trigger, 1},
                 {QSystemTrayIcon::MiddleClick, 1},
                 {QSystemTrayIcon::Context, 0},
                 {QSystemTrayIcon::DoubleClick, 0}};
    for (const Case& c : cases) {
        QSignalSpy toggled(&tray, &TrayIcon::pressed);
        tray.activate(c.reason);
        EXPECT_EQ(toggled.count(), c.toggles) << c.reason;
    }
}

} // namespace
} // namespace qc
