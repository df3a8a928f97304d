#include "app/qt_texts.h"
#include "support/qt_print.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <gtest/gtest.h>

namespace qc {
namespace {

TEST(QtTexts, TheFileDialogSpeaksChinese) {
    ASSERT_TRUE(installChineseQtTexts(*QCoreApplication::instance()));
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* look = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(look, nullptr);
    EXPECT_NE(look->text(), QStringLiteral("Look in:"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
}

} // namespace
} // namespace qc
