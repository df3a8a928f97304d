#pragma once
// UserControl1: the hover button control. A flat caption "确定" that draws a raised frame around
// itself the first time the mouse moves over the caption; nothing hides the frame again, and
// nothing is told to the host.
#include <QWidget>

#include <array>

class QFrame;
class QLabel;

namespace qc {

class HoverButton : public QWidget {
    Q_OBJECT
public:
    explicit HoverButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Clicks stay here: the control tells its host nothing.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QLabel* m_caption = nullptr;      // Label4(0)
    std::array<QFrame*, 4> m_lines{}; // Line1(1) … Line1(4): left, top, bottom, right
};

} // namespace qc
