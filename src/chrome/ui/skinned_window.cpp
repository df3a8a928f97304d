#include "chrome/ui/skinned_window.h"

#include "chrome/ui/click_label.h"
#include "chrome/ui/look.h"
#include "chrome/ui/pressed_look.h"

#include <QApplication>
#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <utility>

namespace qc {

namespace {

// Marks the widgets whose mouse events move the window.
constexpr const char* kDragSource = "qcDragSource";

// A two-colour mask read from its bits as they are, without a conversion to full colour: its black
// pixels are the window.
QRegion monoMaskRegion(QImage mono) {
    const bool zeroInside = mono.color(0) == qRgb(0, 0, 0);
    const bool oneInside = mono.colorCount() > 1 && mono.color(1) == qRgb(0, 0, 0);
    if (zeroInside == oneInside)
        return zeroInside ? QRegion(mono.rect()) : QRegion();
    if (zeroInside)
        mono.invertPixels();
    // A bitmap's set bits are its black ones, and they make the region.
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    return QRegion(QBitmap::fromImage(mono));
}

} // namespace

QRegion maskRegion(const QString& path) {
    QImage image = readPicture(path);
    if (image.isNull())
        return {};
    if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB)
        return monoMaskRegion(std::move(image));
    QImage inside =
        image.convertToFormat(QImage::Format_RGB32).createMaskFromColor(qRgb(0, 0, 0), Qt::MaskOutColor);
    return QRegion(QBitmap::fromImage(inside));
}

SkinnedWindow::SkinnedWindow(const ProgramFolder& folder, int widthTwips, int heightTwips, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_folder(folder) {
    setFixedSize(tw(widthTwips), tw(heightTwips));
    setFont(songFont());
    centreOnScreen();
}

ClickLabel* SkinnedWindow::addCloseLabel(const char* name, const QRect& place, const QString& mark,
                                         std::string_view facePicture, Qt::MouseButtons press,
                                         Qt::MouseButtons release) {
    const bool drawn = !facePicture.empty() && FileExists(m_folder.file(facePicture));
    auto* close = new ClickLabel(drawn ? QString() : mark, this);
    close->setObjectName(QString::fromLatin1(name));
    close->setGeometry(place);
    close->setAlignment(Qt::AlignCenter);
    close->setToolTip(QStringLiteral("关闭"));
    close->setAccessibleName(QStringLiteral("关闭"));
    close->actAsButton();
    close->setCursor(programCursor(m_folder));
    giveBorderLook(close, press, release);
    return close;
}

bool SkinnedWindow::applyMask(std::string_view maskFile) {
    QString path = programFile(m_folder, maskFile);
    if (!FileExists(path.toStdString()))
        return false;
    QRegion region = maskRegion(path);
    if (region.isEmpty())
        return false;
    setMask(region);
    return true;
}

void SkinnedWindow::setSkin(std::string_view pictureFile, const QColor& fallback) {
    m_skin = programPicture(m_folder, pictureFile);
    m_fallback = fallback;
    // Covered whole by the face or the fallback colour: Qt need not fill the background first.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_skin.hasAlphaChannel());
    update();
}

void SkinnedWindow::addDragSource(QWidget* widget) {
    widget->setProperty(kDragSource, true);
    widget->installEventFilter(this);
}

void SkinnedWindow::dressTitle(QLabel& title, double points) {
    title.setAlignment(Qt::AlignCenter);
    title.setFont(songFont(points, true));
    addDragSource(&title);
}

void SkinnedWindow::centreOnScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect area = screen->geometry();
    move(area.left() + area.width() / 2 - width() / 2, area.top() + area.height() / 2 - height() / 2);
}

void SkinnedWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_skin.isNull())
        painter.fillRect(rect(), m_fallback);
    else
        painter.drawPixmap(rect(), m_skin);
}

// The pointer has already travelled the drag distance, or more: the window first catches up, so the
// point grabbed stays under the pointer. The window system takes over at the next move: a window
// manager (openbox) starts its move from where it last placed the window, and a move asked just
// before would be lost.
void SkinnedWindow::beginDrag(const QPoint& pressedAt, const QPoint& at) {
    move(pos() + at - pressedAt);
    m_dragOffset = at - pos();
    m_handOver = true;
}

void SkinnedWindow::endDrag() {
    m_pressedAt.reset();
    m_dragOffset.reset();
    m_handOver = false;
}

bool SkinnedWindow::startSystemMove() {
    return windowHandle() && windowHandle()->startSystemMove();
}

void SkinnedWindow::dragTo(const QMouseEvent& event) {
    // A release taken by a child never reaches us: the held button is what counts.
    if (!(event.buttons() & Qt::LeftButton))
        endDrag();
    const QPoint at = event.globalPosition().toPoint();
    // A press and release in place (a tap) is a click, never a move.
    if (m_pressedAt && (at - *m_pressedAt).manhattanLength() >= QApplication::startDragDistance())
        beginDrag(*std::exchange(m_pressedAt, std::nullopt), at);
    else if (std::exchange(m_handOver, false) && startSystemMove())
        m_dragOffset.reset();
    else if (m_dragOffset)
        move(at - *m_dragOffset);
}

// The window's own mouse events and those of its drag sources move it alike.
void SkinnedWindow::followDrag(const QMouseEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        if (event.button() == Qt::LeftButton)
            m_pressedAt = event.globalPosition().toPoint();
        break;
    case QEvent::MouseMove:
        dragTo(event);
        break;
    case QEvent::MouseButtonRelease:
        endDrag();
        break;
    default:
        break;
    }
}

void SkinnedWindow::mousePressEvent(QMouseEvent* event) {
    followDrag(*event);
    QDialog::mousePressEvent(event);
}

void SkinnedWindow::mouseMoveEvent(QMouseEvent* event) {
    followDrag(*event);
    QDialog::mouseMoveEvent(event);
}

void SkinnedWindow::mouseReleaseEvent(QMouseEvent* event) {
    followDrag(*event);
    QDialog::mouseReleaseEvent(event);
}

bool SkinnedWindow::eventFilter(QObject* watched, QEvent* event) {
    // Subclasses watch other children too (for tooltips): those never move the window.
    if (auto* mouse = dynamic_cast<QMouseEvent*>(event); mouse && watched->property(kDragSource).toBool())
        followDrag(*mouse);
    return QDialog::eventFilter(watched, event);
}

} // namespace qc
