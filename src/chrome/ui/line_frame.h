#pragma once
// The line frame of a text button: four lines around the label, hidden until the mouse comes over
// it. Each press exchanges the light and the dark edges, so a raised frame looks sunken and the
// next press raises it again, and plays the click.
#include <QObject>
#include <QRect>

#include <array>

class QFrame;

namespace qc {

class ClickLabel;
class ClickSound;

class LineFrame : public QObject {
    Q_OBJECT
public:
    // `edges`: left, top, right and bottom line positions in pixels of the label's window.
    LineFrame(ClickLabel* label, const QRect& edges, ClickSound& click);

    // Moving the mouse over the window's background hides the frame.
    void hide();
    bool isShown() const;
    bool isSunken() const { return m_sunken; }

private:
    void place();

    QRect m_edges;
    ClickSound& m_click;
    std::array<QFrame*, 4> m_lines{}; // white, window colour, window-frame colour, black
    bool m_sunken = false;
};

} // namespace qc
