#include "countdown/ui/record_viewer_window.h"

#include "chrome/ui/look.h"
#include "settings/gb18030.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace qc {
namespace {

class RecordViewerTest : public ::testing::Test {
protected:
    void open() {
        window = std::make_unique<RecordViewerWindow>(folder);
        window->show();
    }
    QListWidget* list() const { return window->findChild<QListWidget*>(QStringLiteral("List1")); }
    QStringList rows() const {
        QStringList texts;
        for (int r = 0; r < list()->count(); ++r)
            texts << list()->item(r)->text();
        return texts;
    }
    void click(const char* name) {
        QTest::mouseClick(window->findChild<QWidget*>(QString::fromUtf8(name)), Qt::LeftButton);
    }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    std::unique_ptr<RecordViewerWindow> window;
};

TEST_F(RecordViewerTest, ShowsEveryLineOfTheGbFileVerbatimWithEmptyLinesAsRows) {
    test::writeBytes(dir / "Record.dat", utf8ToGb("2026-12-14 8:02:10 至 2026-12-14 11:47:40  共 225 分钟\r\n"
                                                  "\r\n"
                                                  "  手写的一行  \r\n"
                                                  "最后一行无换行"));
    open();
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("2026-12-14 8:02:10 至 2026-12-14 11:47:40  共 225 分钟"),
                           QString(), QStringLiteral("  手写的一行  "), QStringLiteral("最后一行无换行")}));
    EXPECT_EQ(list()->visualItemRect(list()->item(0)).height(), 18);
    EXPECT_TRUE(list()->font().bold());
    EXPECT_EQ(list()->palette().color(QPalette::Base), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(list()->palette().color(QPalette::Text), QColor(Qt::white));
}

TEST_F(RecordViewerTest, ClearEmptiesTheListAndDeletesTheFile) {
    test::writeBytes(dir / "Record.dat", "a\r\nb\r\n");
    open();
    EXPECT_EQ(rows().size(), 2);
    click("Command2");
    EXPECT_EQ(list()->count(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "Record.dat"));
    click("Command2"); // already gone: still usable
    EXPECT_TRUE(window->isVisible());
    click("Command1");
    EXPECT_FALSE(window->isVisible());
}

TEST_F(RecordViewerTest, AFileGoneBeforeReadingGivesAnEmptyList) {
    open();
    EXPECT_EQ(list()->count(), 0);
    EXPECT_EQ(window->size(), QSize(tw(5400), tw(4200)));
}

} // namespace
} // namespace qc
