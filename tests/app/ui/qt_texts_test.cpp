/*
 * Checks that installing the Chinese Qt translations replaces Qt's own English texts. It covers a
 * non-native file dialog's label and the platform theme's Cancel text. It also covers the day and
 * month names a calendar widget shows while the default locale is C.
 */
#include "app/qt_texts.h"
#include "support/qt_print.h"
#include "support/widgets.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFileDialog>
#include <QLabel>
#include <gtest/gtest.h>

namespace qc {
namespace {

TEST(QtTexts, TheFileDialogSpeaksChinese) {
    ASSERT_TRUE(installChineseQtTexts(*QCoreApplication::instance()));
    QFileDialog dialog;
    // The non-native dialog is forced so that its labels come from Qt's translated widgets and not
    // from the platform's dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* look = test::findWidget<QLabel>(dialog, "lookInLabel");
    ASSERT_NE(look, nullptr);
    EXPECT_NE(look->text(), QStringLiteral("Look in:"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
}

// A session in another language still shows the calendars' day and month names in Chinese.
TEST(QtTexts, CalendarsNameDaysAndMonthsInChinese) {
    QLocale::setDefault(QLocale::c());
    installChineseQtTexts(*QCoreApplication::instance());
    QCalendarWidget calendar;
    EXPECT_EQ(calendar.locale().dayName(1, QLocale::ShortFormat), QStringLiteral("周一"));
    EXPECT_EQ(calendar.locale().monthName(3), QStringLiteral("三月"));
}

} // namespace
} // namespace qc
