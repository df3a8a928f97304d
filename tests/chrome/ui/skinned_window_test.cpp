#include "chrome/ui/skinned_window.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QRegion>
#include <gtest/gtest.h>

#include <optional>

namespace qc {
namespace {

// A two-colour picture: a cross of the second colour on the first.
QImage cross(QRgb zero, QRgb one) {
    QImage mono(21, 13, QImage::Format_Mono);
    mono.setColorTable({zero, one});
    mono.fill(0);
    for (int x = 0; x < mono.width(); ++x)
        mono.setPixel(x, 6, 1);
    for (int y = 0; y < mono.height(); ++y)
        mono.setPixel(10, y, 1);
    return mono;
}

// A 1-bit mask file is read from its bits; its black pixels are the window, as in a picture in full
// colour, whichever palette entry holds black.
TEST(MaskRegion, AOneBitMaskShapesTheWindowLikeTheSamePictureInFullColour) {
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb red = qRgb(255, 0, 0);
    const std::pair<QImage, const char*> pictures[] = {
        {cross(black, white), "black first"},
        {cross(white, black), "white first"},
        {cross(red, white), "no black: no window"},
        {cross(black, black), "all black: all window"},
    };
    test::TempFolder dir;
    for (const auto& [picture, name] : pictures) {
        const QString bmp = QString::fromStdString((dir / "mask.bmp").string());
        const QString png = QString::fromStdString((dir / "mask.png").string());
        ASSERT_TRUE(picture.save(bmp));
        ASSERT_EQ(QImage(bmp).format(), QImage::Format_Mono) << name;
        ASSERT_TRUE(picture.convertToFormat(QImage::Format_RGB32).save(png));
        EXPECT_EQ(maskRegion(bmp), maskRegion(png)) << name;
    }
    EXPECT_EQ(maskRegion(QString::fromStdString((dir / "none.bmp").string())), QRegion());
}

// A window with a title that moves it and a child watched for another reason (as the calendar's
// day view is, for its tooltips) that takes its own presses.
class DragWindow final : public SkinnedWindow {
public:
    explicit DragWindow(const ProgramFolder& folder) : SkinnedWindow(folder, 3000, 3000) {
        title = addTitle("Label1", QStringLiteral("标题"), QRect(0, 0, 100, 20));
        days = new QWidget(this);
        days->setGeometry(0, 40, 100, 100);
        days->setAttribute(Qt::WA_NoMousePropagation); // it takes its presses, as a view does
        days->installEventFilter(this);
    }
    QLabel* title;
    QWidget* days;
    // As under a window manager: the system takes each move over from where the window then is.
    bool systemMoves = false;
    std::optional<QPoint> handedOverAt;

protected:
    bool startSystemMove() override {
        if (systemMoves)
            handedOverAt = pos();
        return systemMoves;
    }
};

void send(QWidget* widget, QEvent::Type type, QPoint global, Qt::MouseButtons held) {
    const QPoint local = widget->mapFromGlobal(global);
    QMouseEvent event(type, local, local, global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Where the window ends after a press on the widget, a move by `travel` with the button held and
// a release there.
QPoint afterDrag(DragWindow& window, QWidget* on, QPoint travel) {
    const QPoint start = window.pos();
    const QPoint pressed = on->mapToGlobal(QPoint(10, 10));
    send(on, QEvent::MouseButtonPress, pressed, Qt::LeftButton);
    if (!travel.isNull())
        send(on, QEvent::MouseMove, pressed + travel, Qt::LeftButton);
    send(on, QEvent::MouseButtonRelease, pressed + travel, Qt::NoButton);
    return window.pos() - start;
}

TEST(SkinnedWindowDrag, OnlyTheTitleAndTheBackgroundMoveAndOnlyPastTheDragDistance) {
    test::TempFolder dir;
    DragWindow window{ProgramFolder(dir.path())};
    window.show();
    const int far = QApplication::startDragDistance();
    struct Case {
        const char* name;
        QWidget* on;
        QPoint travel;
        QPoint moved;
    };
    const Case cases[] = {
        {"TapOnTheTitle", window.title, {}, {}},
        {"TitleWithinTheDragDistance", window.title, {far - 1, 0}, {}},
        {"TitlePastTheDragDistance", window.title, {far, 3}, {far, 3}},
        {"Background", &window, {-far, far}, {-far, far}},
        {"TapOnTheDays", window.days, {}, {}},
        {"DaysDragged", window.days, {far * 4, far * 4}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(afterDrag(window, c.on, c.travel), c.moved) << c.name;
}

// When the window system takes the move over, at the move after the one that began the drag, the
// window has already caught up with the pointer: what the pointer travelled before is not lost, and
// the window is not moved by hand after.
TEST(SkinnedWindowDrag, TheWindowSystemTakesOverWithTheGrabbedPointUnderThePointer) {
    test::TempFolder dir;
    DragWindow window{ProgramFolder(dir.path())};
    window.systemMoves = true;
    window.show();
    const int far = QApplication::startDragDistance();
    struct Case {
        const char* name;
        QWidget* on;
        QPoint travel;                      // to the move that begins the drag; then 5, 5 more
        std::optional<QPoint> handedOverAt; // from where the window was
    };
    const Case cases[] = {
        {"BackgroundFarBeforeTheFirstMove", &window, {43, 42}, QPoint(43, 42)},
        {"TitleJustPastTheDragDistance", window.title, {far, 0}, QPoint(far, 0)},
        {"DaysDragged", window.days, {far * 4, far * 4}, std::nullopt},
    };
    for (const Case& c : cases) {
        window.handedOverAt.reset();
        const QPoint start = window.pos();
        const QPoint pressed = c.on->mapToGlobal(QPoint(10, 10));
        send(c.on, QEvent::MouseButtonPress, pressed, Qt::LeftButton);
        send(c.on, QEvent::MouseMove, pressed + c.travel, Qt::LeftButton);
        send(c.on, QEvent::MouseMove, pressed + c.travel + QPoint(5, 5), Qt::LeftButton);
        send(c.on, QEvent::MouseButtonRelease, pressed + c.travel + QPoint(5, 5), Qt::NoButton);
        const std::optional<QPoint> handedOver =
            window.handedOverAt ? std::optional<QPoint>(*window.handedOverAt - start) : std::nullopt;
        EXPECT_EQ(handedOver, c.handedOverAt) << c.name;
        EXPECT_EQ(window.pos() - start, c.handedOverAt.value_or(QPoint())) << c.name;
    }
}

} // namespace
} // namespace qc
