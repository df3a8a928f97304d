// The first day of a fresh install: the real window, day, bells and beat on the fake clock, over a
// program folder that holds only the program's own sounds. The bells ring from the first lesson,
// and a kind confirmed in 铃声设定 rings from the next bell.
#include "app/main_window.h"
#include "bells/ui/bell_settings_window.h"
#include "settings/date_time.h"
#include "support/main_window_rig.h"
#include "support/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qc {
namespace {

class FirstDay : public ::testing::Test, protected test::MainWindowRig {
protected:
    FirstDay() {
        for (const char* file : {"shangke.wav", "xiake.wav", "the end.wav", "bpp.wav"})
            test::writeBytes(dir / file, "RIFF");
        ringStoredBells();
        window = mainWindow();
        window->setOpener(RowButton::BellSettings, [this] {
            bellSettings = std::make_unique<BellSettingsWindow>(folder, prompter, media, notifier);
            bellSettings->show();
        });
        window->show();
        window->startUp();
        QApplication::setActiveWindow(window.get());
    }

    // The day's boxes, then "开始".
    void startDay(const char* lessons, const char* minutes, const char* breakMinutes) {
        test::findWidget<QComboBox>(*window, "KESHI")->setCurrentText(QString::fromUtf8(lessons));
        test::findWidget<QComboBox>(*window, "Text1")->setEditText(QString::fromUtf8(minutes));
        test::findWidget<QComboBox>(*window, "Text2")->setEditText(QString::fromUtf8(breakMinutes));
        test::click(*window, "Command1");
    }
    // Seconds of the wall clock as the window lives them; each bell noted at its moment, a sound by
    // its file's name, a text as shown.
    void seconds(int n) {
        for (int i = 0; i < n; ++i) {
            beat->follow();
            clock.advanceSeconds(1);
            beat->wake();
            const std::string at = formatTime(clock.now()) + " ";
            for (; played < med.played.size(); ++played)
                rung.push_back(at + std::filesystem::path(med.played[played]).filename().string());
            for (; shown < notifier.notices.size(); ++shown)
                rung.push_back(at + notifier.notices[shown].message);
        }
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<BellSettingsWindow> bellSettings;
    std::vector<std::string> rung;
    std::size_t played = 0;
    std::size_t shown = 0;
};

TEST_F(FirstDay, BellsRingFromTheFirstLessonAndAConfirmedKindFromTheNextBell) {
    startDay("2", "1", "1");
    seconds(90);
    test::click(*window, "Buttons_6"); // 铃声设定
    ASSERT_NE(bellSettings, nullptr);
    test::click(*bellSettings, "Option1_2"); // 文字提示
    test::click(*bellSettings, "Label5");    // 确定
    seconds(150);
    EXPECT_EQ(rung,
              (std::vector<std::string>{"8:00:02 shangke.wav", "8:01:01 xiake.wav", "8:02:01 现在开始上课 ！",
                                        "8:03:01 今天的课程到此结束，明天见！"}));
}

} // namespace
} // namespace qc
