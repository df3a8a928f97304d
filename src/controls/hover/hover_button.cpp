/*
 * Builds the hover button from a caption label and four hidden one-pixel frames laid out in twips.
 * The button's event filter catches mouse moves over the caption and shows the frames, and the
 * button keeps its own clicks to itself.
 */
#include "controls/hover/hover_button.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

namespace qc {

namespace {

// Converts twips to pixels at 15 twips a pixel, rounding half up: 480 gives 975 / 30 = 32.
constexpr int px(int twips) {
    return (twips * 2 + 15) / 30;
}

// Left edge white, top in the window colour, bottom in the window-frame colour, right black: a
// raised frame, given as line ends in twips.
struct Line {
    int x1, y1, x2, y2;
};
constexpr std::array<Line, 4> kLines = {{
    {30, 30, 30, 360},
    {30, 30, 1170, 30},
    {30, 360, 1170, 360},
    {1170, 30, 1170, 371},
}};

// A line drawn from its first end up to, not including, its second, one pixel wide.
QRect lineRect(const Line& line) {
    // The second corner is inclusive, hence the minus one: the left line, from 30 to 360 twips,
    // spans pixels 2 to 23 at x 2.
    return QRect(QPoint(px(line.x1), px(line.y1)),
                 QPoint(std::max(px(line.x1), px(line.x2) - 1), std::max(px(line.y1), px(line.y2) - 1)));
}

} // namespace

HoverButton::HoverButton(QWidget* parent) : QWidget(parent) {
    resize(sizeHint());
    setAutoFillBackground(true);
    QPalette surface = palette();
    surface.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xFF)); // &H00FFC0C0&
    setPalette(surface);

    m_caption = new QLabel(QStringLiteral("确定"), this);
    m_caption->setObjectName(QStringLiteral("Label4_0"));
    m_caption->move(px(480), px(120));
    m_caption->adjustSize();
    // Tracking makes moves arrive with no button held, so hovering alone shows the frame.
    m_caption->setMouseTracking(true);
    m_caption->installEventFilter(this);

    // There is one colour for each entry of kLines, in the same order; Base and Shadow are read
    // after the window colour is set.
    const QColor colours[] = {Qt::white, palette().color(QPalette::Base), palette().color(QPalette::Shadow),
                              Qt::black};
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        m_lines[i] = new QFrame(this);
        m_lines[i]->setObjectName(QStringLiteral("Line1_%1").arg(i + 1));
        m_lines[i]->setGeometry(lineRect(kLines[i]));
        m_lines[i]->setAutoFillBackground(true);
        QPalette line = m_lines[i]->palette();
        line.setColor(QPalette::Window, colours[i]);
        m_lines[i]->setPalette(line);
        m_lines[i]->hide();
    }
}

QSize HoverButton::sizeHint() const {
    // 3525 by 2355 twips round to 235 by 157 pixels.
    return QSize(px(3525), px(2355));
}

bool HoverButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_caption && event->type() == QEvent::MouseMove)
        for (QFrame* line : m_lines)
            line->show();
    return QWidget::eventFilter(watched, event);
}

void HoverButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void HoverButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void HoverButton::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace qc
