/*
 * Checks the tray icon's activation handling and its context menu. It tests which activation
 * reasons emit pressed. It also checks that the ring-while-hidden entry can be reached with the
 * keyboard and reports itself to accessibility as a checkable, checked menu item.
 */
#include "app/tray_icon.h"
#include "support/temp_folder.h"
#include "support/widgets.h"

#include <QAccessible>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace qc {
namespace {

TEST(TrayIcon, TheRightClickLeavesTheWindowToTheMenu) {
    test::TempFolder dir;
    QWidget window;
    TrayIcon tray(ProgramFolder(dir.path()), &window);
    // Trigger and middle click each emit pressed once. Context and DoubleClick emit nothing, so
    // the right click is left to the menu alone.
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

// Reached from the keyboard and told to a screen reader as a check item with its state.
TEST(TrayIcon, RingWhileHiddenIsACheckItemOfTheMenu) {
    test::TempFolder dir;
    QWidget window;
    TrayIcon tray(ProgramFolder(dir.path()), &window);
    // The tray's menu is looked up as a child of the window passed to it.
    auto* menu = test::findWidget<QMenu>(window);
    ASSERT_NE(menu, nullptr);
    tray.showRingWhileHidden(true);
    QSignalSpy chosen(&tray, &TrayIcon::ringWhileHiddenChosen);
    menu->popup(QPoint(0, 0));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    QAccessibleInterface* item = nullptr;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
    // The item is found by its accessible name, not by its position in the menu.
    for (int i = 0; i < list->childCount(); ++i)
        if (list->child(i)->text(QAccessible::Name) == QStringLiteral("隐藏时也打铃"))
            item = list->child(i);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::MenuItem);
    EXPECT_TRUE(item->state().checkable);
    EXPECT_TRUE(item->state().checked);
    // Return activates the item reached by the three Down presses. chosen carries the new
    // unchecked state, and the accessible state follows it.
    QTest::keyClick(menu, Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toBool(), false);
    EXPECT_FALSE(item->state().checked);
}

} // namespace
} // namespace qc
