/*
 * Tests the looks that `ClickLabel` widgets take on under the mouse: border, colour, picture faces
 * with a click sound, a four-line frame, and a hover look with a hint, plus the volume conversion
 * used by the media player. `LooksTest` supplies a shown window, a temporary program folder and a
 * `ClickSound` whose player only records what it is asked to play. The tests drive the labels with
 * `QTest` presses or sent enter events and then read frame shapes, palette colours and pixmap
 * pixels.
 */
#include "chrome/ui/click_label.h"
#include "chrome/ui/click_sound.h"
#include "chrome/ui/hover_look.h"
#include "chrome/ui/line_frame.h"
#include "chrome/ui/media_player.h"
#include "chrome/ui/pressed_look.h"
#include "support/doubles.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"
#include "support/widgets.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

namespace qc {
namespace {

// Members are built in declaration order, so `dir` exists before `folder` reads its path, and
// `folder` and `media` exist before `click` takes them.
class LooksTest : public ::testing::Test {
protected:
    // The window is shown once here, so each label made later needs only its own `show` to be on
    // screen.
    LooksTest() {
        window.resize(300, 200);
        window.show();
    }
    // Children added to a window that is already shown stay hidden until shown themselves, hence
    // the `show` call here; the default place is 10,10 at 60 by 20.
    ClickLabel* label(const QString& text, const QRect& place = {10, 10, 60, 20}) {
        auto* l = new ClickLabel(text, &window);
        l->setGeometry(place);
        l->show();
        return l;
    }
    static QColor colour(const QLabel* l) { return l->palette().color(QPalette::WindowText); }
    // The enter event is sent straight to the widget at local point (1, 1), so a look reacts as if
    // the pointer came in without moving the real mouse.
    static void hover(QWidget* w) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)));
        QApplication::sendEvent(w, &enter);
    }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    test::RecordingPlayer media;
    ClickSound click{folder, media};
    QWidget window;
};

// With no buttons given, only the left button draws the border: a right press leaves `NoFrame`,
// and a left press gives `Box` until its release.
TEST_F(LooksTest, BorderLookFollowsOnlyItsButtons) {
    ClickLabel* close = label(QStringLiteral("X"));
    giveBorderLook(close);
    QTest::mousePress(close, Qt::RightButton);
    EXPECT_EQ(close->frameShape(), QFrame::NoFrame);
    QTest::mouseRelease(close, Qt::RightButton);
    QTest::mousePress(close, Qt::LeftButton);
    EXPECT_EQ(close->frameShape(), QFrame::Box);
    QTest::mouseRelease(close, Qt::LeftButton);
    EXPECT_EQ(close->frameShape(), QFrame::NoFrame);

    // Any button draws the border, only the left one takes it away.
    ClickLabel* help = label(QStringLiteral("X"), {100, 10, 20, 20});
    // The first button mask chooses which presses draw the border and the second which ones take
    // it away, so the right click here leaves the `Box` in place.
    giveBorderLook(help, Qt::AllButtons, Qt::LeftButton);
    QTest::mouseClick(help, Qt::RightButton);
    EXPECT_EQ(help->frameShape(), QFrame::Box);
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(help->frameShape(), QFrame::NoFrame);
}

TEST_F(LooksTest, ColourLookTurnsRedWhilePressed) {
    ClickLabel* row = label(QStringLiteral("学习计划"));
    giveColourLook(row, kDarkRed);
    EXPECT_EQ(colour(row), QColor(0x40, 0, 0));
    bool actedWhileRed = false;
    // The slot records the colour at the moment `released` fires, so its value shows whether the
    // look was restored before or after the signal.
    QObject::connect(row, &ClickLabel::released, [&] { actedWhileRed = colour(row) == QColor(Qt::red); });
    // The middle button also turns the label red, so the colour look does not filter by button.
    QTest::mousePress(row, Qt::MiddleButton);
    EXPECT_EQ(colour(row), QColor(Qt::red));
    QTest::mouseRelease(row, Qt::MiddleButton);
    EXPECT_EQ(colour(row), QColor(0x40, 0, 0));
    EXPECT_FALSE(actedWhileRed); // the look is back before the action runs
}

TEST_F(LooksTest, PictureButtonShowsThePressedPictureAndClicks) {
    // Only the file's presence matters here: the recording player stores the path it is given and
    // never decodes the bytes.
    test::writeBytes(dir / "bpp.wav", "RIFF");
    QImage up(10, 10, QImage::Format_RGB32);
    up.fill(Qt::blue);
    up.save(QString::fromStdString((dir / "buttonstartDefault.bmp").string()));
    up.fill(Qt::green);
    up.save(QString::fromStdString((dir / "buttonstartdown.bmp").string()));
    ClickLabel* start = makePictureButton(&window, folder, click, QStringLiteral("Picture1"),
                                          QStringLiteral("Command1"), QRect(20, 50, 59, 29));
    start->setText(QStringLiteral("开始"));
    auto* holder = test::findWidget<QLabel>(window, "Picture1");
    ASSERT_EQ(start->parentWidget(), holder);
    EXPECT_EQ(colour(start), QColor(Qt::white));
    // (29, 14) is the centre of the 59 by 29 holder, from 59/2 and 29/2 rounded down, so the 10 by
    // 10 face must fill the holder for this pixel to carry its colour.
    auto centre = [holder] { return holder->pixmap().toImage().pixelColor(29, 14); };
    EXPECT_EQ(centre(), QColor(Qt::blue));
    // A single press both swaps in the down face and plays the sound once; the release only
    // restores the default face.
    QTest::mousePress(start, Qt::LeftButton);
    EXPECT_EQ(centre(), QColor(Qt::green));
    EXPECT_EQ(media.played, std::vector<std::string>{(dir / "bpp.wav").string()});
    QTest::mouseRelease(start, Qt::LeftButton);
    EXPECT_EQ(centre(), QColor(Qt::blue));
}

// With neither face picture nor sound file in the folder, the holder still gets a non-null pixmap,
// and the click neither plays nor stops anything.
TEST_F(LooksTest, MissingPicturesDrawAPlainFaceAndAMissingClickIsSilent) {
    ClickLabel* start = makePictureButton(&window, folder, click, QStringLiteral("Picture2"),
                                          QStringLiteral("Command2"), QRect(20, 50, 59, 29));
    auto* holder = test::findWidget<QLabel>(window, "Picture2");
    EXPECT_FALSE(holder->pixmap().isNull());
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_TRUE(media.played.empty());
    EXPECT_EQ(media.stops, 0);
}

TEST_F(LooksTest, LineFrameShowsOnHoverAndTurnsOverOnEachPress) {
    ClickLabel* ok = label(QStringLiteral("确定"), {80, 100, 70, 20});
    // The corners (78, 98) and (154, 122) make a QRect 77 wide and 25 high, so each vertical line
    // is 1 by 25 at x 78 or x 154.
    LineFrame frame(ok, QRect(QPoint(78, 98), QPoint(154, 122)), click);
    EXPECT_FALSE(frame.isShown());
    hover(ok);
    EXPECT_TRUE(frame.isShown());
    // `ClickLabel` is itself a `QFrame`, so it is removed before counting the four lines of the
    // frame.
    auto lines = test::allWidgets<QFrame>(window);
    lines.removeAll(ok);
    ASSERT_EQ(lines.size(), 4U);
    auto whiteLine = [&] {
        for (QFrame* line : lines)
            if (line->palette().color(QPalette::Window) == QColor(Qt::white))
                return line->geometry();
        return QRect();
    };
    EXPECT_EQ(whiteLine(), QRect(78, 98, 1, 25));
    // The white line moves from the left edge to the right edge when the frame turns sunken.
    QTest::mousePress(ok, Qt::LeftButton);
    EXPECT_TRUE(frame.isSunken());
    EXPECT_EQ(whiteLine(), QRect(154, 98, 1, 25));
    QTest::mouseRelease(ok, Qt::LeftButton);
    EXPECT_TRUE(frame.isSunken()); // the release leaves the frame as it is
    // A second full click turns the frame back, so each press toggles it and a release never does.
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(frame.isSunken());
    EXPECT_EQ(whiteLine(), QRect(78, 98, 1, 25));
    frame.hide();
    EXPECT_FALSE(frame.isShown());
}

TEST_F(LooksTest, HoverLookGreysTheLabelUnderTheMouseAndShowsItsHint) {
    auto* hint = new QLabel(&window);
    HoverLook look(&window, hint, QStringLiteral("说明"));
    ClickLabel* create = label(QStringLiteral("创建计划"), {10, 10, 60, 20});
    ClickLabel* view = label(QStringLiteral("查看计划"), {10, 40, 60, 20});
    look.add(create, QStringLiteral("创建一个新的计划"));
    look.add(view, QStringLiteral("查看已有的计划"));
    // Hovering one label greys only that label and shows its own hint, while the other label keeps
    // black.
    hover(view);
    EXPECT_EQ(colour(view), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(colour(create), QColor(Qt::black));
    EXPECT_EQ(hint->text(), QStringLiteral("查看已有的计划"));
    // Moving the mouse to a point of the window away from both labels restores black and puts the
    // hint label's default text back.
    QTest::mouseMove(&window, QPoint(200, 150));
    EXPECT_EQ(colour(view), QColor(Qt::black));
    EXPECT_EQ(hint->text(), QStringLiteral("说明"));
}

// The argument is attenuation in hundredths of a decibel, giving 10^(-n/2000): 2000 is 20 dB,
// giving 0.1, and 3000 is 30 dB, giving 10^-1.5 ≈ 0.0316228. Negative values give 1.0, never a
// gain.
TEST(MediaPlayer, AttenuationInHundredthsOfADecibel) {
    EXPECT_FLOAT_EQ(linearVolume(0), 1.0F);
    EXPECT_NEAR(linearVolume(2000), 0.1F, 1e-6);
    EXPECT_NEAR(linearVolume(3000), 0.0316228F, 1e-6);
    EXPECT_FLOAT_EQ(linearVolume(-50), 1.0F);
}

} // namespace
} // namespace qc
