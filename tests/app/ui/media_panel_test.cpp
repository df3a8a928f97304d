/*
 * Tests the media panel that the fixture builds over a bare window. A click or drop on Command3
 * chooses or plays a file through the fake player `med`. That player's open and end events swap
 * the panel's controls with the two picture widgets, and the HScroll4 scroller sets `med`'s
 * attenuation while its clicks sound through the separate player `media`. Failed plays reach the
 * notifier as bell-sound notices. Each test drives the panel through the fakes, then checks what
 * they recorded.
 */
#include "app/media_panel.h"
#include "bells/bell_rule.h"
#include "bells/ui/bell_sound_failures.h"
#include "chrome/ui/click_sound.h"
#include "chrome/ui/look.h"
#include "support/doubles.h"
#include "support/fake_player.h"
#include "support/ink.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"
#include "support/widgets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace qc {
namespace {

class MediaPanelTest : public ::testing::Test {
protected:
    // The pictures are named before the panel exists, so failures can say which one broke.
    // `tellSoundFailures` routes `med`'s failures to the notifier, which the failed-play test
    // relies on.
    MediaPanelTest() {
        window.resize(400, 300);
        picture1->setObjectName(QStringLiteral("Picture1"));
        picture2->setObjectName(QStringLiteral("Picture2"));
        // The panel is parented to `window`, which owns and deletes it. No pointer is kept, so
        // tests reach its widgets by object name.
        new MediaPanel(&window, folder, {med, prompter, click}, picture1, picture2);
        tellSoundFailures(med, bells);
        window.show();
    }

    template <typename T = QWidget> T* find(const char* name) { return test::findWidget<T>(window, name); }
    // True when the panel's three controls show. It also fails the current test unless exactly one
    // of the two groups is visible.
    bool playingLook() {
        const bool panel =
            find("HScroll4")->isVisible() && find("Label2_0")->isVisible() && find("Label2_1")->isVisible();
        const bool buttons = picture1->isVisible() && picture2->isVisible();
        EXPECT_NE(panel, buttons) << "the panel and the day's buttons take turns";
        return panel;
    }
    // Sends the enter and drop events straight to Command3 with no real drag. `entered` records
    // whether the panel accepted the enter with a copy action. The drop is sent either way.
    void drop(const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QWidget* target = find("Command3");
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        entered = enter.isAccepted() && enter.dropAction() == Qt::CopyAction;
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
    }

    // Members are built in declaration order, so `folder` uses `dir`, and `bells` and `click` see
    // the players already made. They are destroyed in reverse, so `window` and the panel go before
    // the players they use.
    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    test::FakePlayer med;
    test::FakePlayer media;
    test::ScriptedPrompter prompter;
    test::RecordingNotifier notifier;
    BellAnnouncer bells{folder, med, notifier};
    ClickSound click{folder, media};
    QWidget window;
    QWidget* picture1 = new QWidget(&window);
    QWidget* picture2 = new QWidget(&window);
    bool entered = false;
};

// Pressing draws a box frame and releasing clears it and opens the dialog. With no file name
// scripted, the dialog plays nothing and the buttons stay up.
TEST_F(MediaPanelTest, TheDialogChoosesWhatPlaysAndCancelChangesNothing) {
    auto* button = find<QLabel>("Command3");
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(button->frameShape(), QFrame::Box);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(button->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(prompter.dialogTitles, std::vector<std::string>{"播放音乐和电影"});
    EXPECT_TRUE(med.played.empty());
    EXPECT_FALSE(playingLook());

    prompter.setNextFileName("/music/春江花月夜.mp3");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(med.played, std::vector<std::string>{"/music/春江花月夜.mp3"});
}

// Label2_1 hides only the scroller, and the pictures come back. `end` restores the buttons without
// a stop, and a right click on Label2_0 is ignored.
TEST_F(MediaPanelTest, TheTwoLooksFollowThePlayersEvents) {
    EXPECT_FALSE(playingLook());
    med.open();
    EXPECT_TRUE(playingLook());

    auto* hide = find<QLabel>("Label2_1");
    QTest::mouseClick(hide, Qt::LeftButton);
    EXPECT_EQ(hide->text(), QStringLiteral("显示"));
    EXPECT_TRUE(find("HScroll4")->isHidden());
    EXPECT_TRUE(hide->isVisible());
    EXPECT_TRUE(picture1->isVisible());
    QTest::mouseClick(hide, Qt::LeftButton);
    EXPECT_EQ(hide->text(), QStringLiteral("隐藏"));
    EXPECT_TRUE(playingLook());

    // Hidden before `end`, so the check below shows the caption reset to "隐藏".
    QTest::mouseClick(hide, Qt::LeftButton);
    med.end();
    EXPECT_FALSE(playingLook());
    EXPECT_TRUE(find("Label2_0")->isHidden());
    EXPECT_EQ(hide->text(), QStringLiteral("隐藏"));
    EXPECT_EQ(med.stops, 0);

    med.open();
    QTest::mouseClick(find("Label2_0"), Qt::RightButton);
    EXPECT_EQ(med.stops, 0);
    QTest::mouseClick(find("Label2_0"), Qt::LeftButton);
    EXPECT_EQ(med.stops, 1);
    EXPECT_FALSE(playingLook());
}

TEST_F(MediaPanelTest, TheRedLabelsShowTheirUnderline) {
    QApplication::setFont(songFont());
    med.open();
    for (const char* name : {"Label2_0", "Label2_1"}) {
        auto* label = find<QLabel>(name);
        EXPECT_TRUE(label->font().underline()) << name;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red)) << name;
        // Drawn whole in the CJK face: the lowest red row is the underline, as long as the caption.
        const QImage picture = label->grab().toImage();
        const QRect caption = test::inkBounds(picture, Qt::red);
        ASSERT_FALSE(caption.isEmpty()) << name;
        // The red ink must span at least three quarters of the text's advance, e.g. 30 px for a 40
        // px caption.
        EXPECT_GE(caption.width(), label->fontMetrics().horizontalAdvance(label->text()) * 3 / 4) << name;
        EXPECT_GE(test::inkInRow(picture, Qt::red, caption.bottom()), caption.width() * 3 / 4) << name;
        EXPECT_GT(caption.top(), 0) << name << ": the caption's top is not cut";
    }
}

// A range of 0 to 3000 in steps of 30 gives 100 steps.
TEST_F(MediaPanelTest, TheScrollerClicksAndSetsTheVolume) {
    // Gives the click a sound file to play.
    test::writeBytes(dir / "bpp.wav", "RIFF");
    med.open();
    auto* volume = find<QScrollBar>("HScroll4");
    EXPECT_EQ(volume->minimum(), 0);
    EXPECT_EQ(volume->maximum(), 3000);
    EXPECT_EQ(volume->singleStep(), 30);
    volume->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(med.attenuation, 30);
    volume->setValue(3000);
    EXPECT_EQ(med.attenuation, 3000);
    // Each of the two value changes plays bpp.wav through `media` and stops it once.
    EXPECT_EQ(media.played, std::vector<std::string>(2, (dir / "bpp.wav").string()));
    EXPECT_EQ(media.stops, 2);
    EXPECT_TRUE(med.played.empty()); // the click never uses `med`
}

TEST_F(MediaPanelTest, EveryFailedPlayShowsItsNoticeAndKeepsTheLook) {
    // Runs once with the buttons showing and once playing. Each failure adds one notice, and
    // neither changes the look.
    for (bool playing : {false, true}) {
        if (playing)
            med.open();
        const std::size_t before = notifier.notices.size();
        med.fail();
        med.fail(); // the next play of the same file
        // Lets notices queued by the failures arrive before counting.
        QApplication::processEvents();
        ASSERT_EQ(notifier.notices.size(), before + 2) << playing;
        EXPECT_EQ(notifier.notices.back().message, "“铃声设定”中声音设定错误。");
        EXPECT_EQ(notifier.notices.back().title, "晴 窗 书 院");
        EXPECT_EQ(playingLook(), playing);
    }
}

TEST_F(MediaPanelTest, TheFirstDroppedFilePlays) {
    drop({QUrl::fromLocalFile(QStringLiteral("/films/a.mp4")),
          QUrl::fromLocalFile(QStringLiteral("/films/b.mp4"))});
    EXPECT_TRUE(entered);
    EXPECT_EQ(med.played, std::vector<std::string>{"/films/a.mp4"});

    // Data with no URLs is refused at the enter event.
    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(find("Command3"), &enter);
    EXPECT_FALSE(enter.isAccepted());
}

} // namespace
} // namespace qc
