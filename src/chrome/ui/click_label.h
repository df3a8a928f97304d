#pragma once
// A label that acts as a button: `pressed` on a press, `clicked` on a release over it. One that
// `actAsButton` is also a button to the keyboard and to assistive technologies.
#include <QLabel>

namespace qc {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

    // Tab reaches it, Space and Return press it, a focus mark shows on its face, and assistive
    // technologies see a button named by its caption (or its accessible name) that can be pressed.
    void actAsButton();
    bool isButton() const { return m_button; }
    // A left-button click, as from the keyboard or an assistive technology.
    void press();

signals:
    void pressed(Qt::MouseButton button);
    void released(Qt::MouseButton button);
    void clicked(Qt::MouseButton button);
    void hovered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) final;
    // The face; the focus mark is drawn over it.
    virtual void paintFace(QPaintEvent* event);

private:
    bool m_button = false;
    bool m_keyFocus = false; // the focus came by the keys: the mark shows
};

} // namespace qc
