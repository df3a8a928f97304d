#include "chrome/ui/skinned_window.h"

#include "chrome/ui/look.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace qc {

QRegion maskRegion(const QString& path) {
    QImage image(path);
    if (image.isNull())
        return {};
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
    m_skin = QPixmap(programFile(m_folder, pictureFile));
    m_fallback = fallback;
    update();
}

void SkinnedWindow::addDragSource(QWidget* widget) {
    widget->installEventFilter(this);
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

bool SkinnedWindow::beginDrag(const QPointF& globalPos) {
    if (windowHandle() && windowHandle()->startSystemMove())
        return true;
    m_dragOffset = globalPos.toPoint() - pos();
    return true;
}

void SkinnedWindow::dragTo(const QMouseEvent& event) {
    // A release taken by a child never reaches us: the held button is what counts.
    if (!(event.buttons() & Qt::LeftButton))
        m_dragOffset.reset();
    if (m_dragOffset)
        move(event.globalPosition().toPoint() - *m_dragOffset);
}

void SkinnedWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        beginDrag(event->globalPosition());
    QDialog::mousePressEvent(event);
}

void SkinnedWindow::mouseMoveEvent(QMouseEvent* event) {
    dragTo(*event);
    QDialog::mouseMoveEvent(event);
}

void SkinnedWindow::mouseReleaseEvent(QMouseEvent* event) {
    m_dragOffset.reset();
    QDialog::mouseReleaseEvent(event);
}

bool SkinnedWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (mouse && event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
        beginDrag(mouse->globalPosition());
    else if (mouse && event->type() == QEvent::MouseMove)
        dragTo(*mouse);
    else if (mouse && event->type() == QEvent::MouseButtonRelease)
        m_dragOffset.reset();
    return QDialog::eventFilter(watched, event);
}

} // namespace qc
