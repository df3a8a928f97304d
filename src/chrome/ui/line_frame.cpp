/*
 * Draws a one-pixel bevel around a label as four sibling frames, hidden until the label is hovered
 * and then raised above the other siblings. Each press flips raised and sunken, places the lines
 * again from m_edges and plays the click. isShown reads the first line alone, as all four are
 * shown and hidden together.
 */
#include "chrome/ui/line_frame.h"

#include "chrome/ui/click_label.h"
#include "chrome/ui/click_sound.h"

#include <QFrame>

namespace qc {

LineFrame::LineFrame(ClickLabel* label, const QRect& edges, ClickSound& click)
    : QObject(label), m_edges(edges), m_click(click) {
    const QColor colours[] = {Qt::white, label->palette().color(QPalette::Base),
                              label->palette().color(QPalette::Shadow), Qt::black};
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        // Children of the label's parent, not of the label, so lines on or outside its rectangle
        // are not clipped by it.
        m_lines[i] = new QFrame(label->parentWidget());
        m_lines[i]->setAutoFillBackground(true);
        QPalette palette = m_lines[i]->palette();
        palette.setColor(QPalette::Window, colours[i]);
        m_lines[i]->setPalette(palette);
        m_lines[i]->hide();
    }
    place();
    connect(label, &ClickLabel::hovered, this, [this] {
        for (QFrame* line : m_lines) {
            line->show();
            line->raise();
        }
    });
    connect(label, &ClickLabel::pressed, this, [this] {
        m_sunken = !m_sunken;
        place();
        m_click.BPP();
    });
}

void LineFrame::place() {
    const int l = m_edges.left();
    const int t = m_edges.top();
    const int r = m_edges.right();
    const int b = m_edges.bottom();
    // QRect's right and bottom are inclusive: edges from (10,10) to (19,14) give w 10 and h 5.
    const int w = r - l + 1;
    const int h = b - t + 1;
    // Raised: white left, window colour top, frame colour bottom, black right; sunken swaps them.
    m_lines[0]->setGeometry(m_sunken ? r : l, t, 1, h);
    m_lines[1]->setGeometry(l, m_sunken ? b : t, w, 1);
    m_lines[2]->setGeometry(l, m_sunken ? t : b, w, 1);
    m_lines[3]->setGeometry(m_sunken ? l : r, t, 1, h + 1);
}

void LineFrame::hide() {
    for (QFrame* line : m_lines)
        line->hide();
}

bool LineFrame::isShown() const {
    return m_lines[0]->isVisible();
}

} // namespace qc
