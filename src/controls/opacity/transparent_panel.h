#pragma once
// UserControl1: the transparent panel control. A panel with no content of its own whose look is
// set by a handful of properties; it raises the user's mouse and keyboard input to its host as
// events. With the defaults it is transparent and the host's picture shows through.
#include "controls/control_library.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QWidget>

namespace qc {

class TransparentPanel : public QWidget, public PersistentControl {
    Q_OBJECT
    Q_INTERFACES(qc::PersistentControl)
    // In the interface's member order, Refresh between BorderStyle and Picture.
    Q_PROPERTY(QColor BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledProperty)
    Q_PROPERTY(QFont Font READ Font WRITE setFontProperty)
    Q_PROPERTY(BackStyles BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(BorderStyles BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)

public:
    enum BackStyles { Transparent = 0, Opaque = 1 };
    Q_ENUM(BackStyles)
    enum BorderStyles { None = 0, FixedSingle = 1 };
    Q_ENUM(BorderStyles)

    explicit TransparentPanel(QWidget* parent = nullptr);

    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor& colour);
    QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor& colour);
    bool Enabled() const { return isEnabled(); }
    void setEnabledProperty(bool enabled);
    QFont Font() const { return font(); }
    void setFontProperty(const QFont& font);
    BackStyles BackStyle() const { return m_backStyle; }
    void setBackStyle(BackStyles style);
    BorderStyles BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(BorderStyles style);
    Q_INVOKABLE void Refresh();
    QPixmap Picture() const { return m_picture; }
    void setPicture(const QPixmap& picture);

    void InitProperties() override;
    void ReadProperties(const PropertyStore& store) override;
    void WriteProperties(PropertyStore& store) const override;

signals:
    // A property was written: its stored name, so a designer marks the placed control as changed.
    void PropertyChanged(const QString& PropertyName);

    // Raised to the host; a handler that changes an argument changes what the panel goes on with.
    void Click();
    void DblClick();
    void KeyDown(short& KeyCode, short& Shift);
    void KeyPress(short& KeyAscii);
    void KeyUp(short& KeyCode, short& Shift);
    void MouseDown(short& Button, short& Shift, float& X, float& Y);
    void MouseMove(short& Button, short& Shift, float& X, float& Y);
    void MouseUp(short& Button, short& Shift, float& X, float& Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void applyBackColor(const QColor& colour);
    void applyForeColor(const QColor& colour);
    void applyLook();
    void passKey(QKeyEvent* event, short keyCode, short shift, short keyAscii);
    template <typename Signal> void raiseMouse(QMouseEvent* event, Signal signal);

    QColor m_backColor;
    QColor m_foreColor;
    BackStyles m_backStyle = Transparent;
    BorderStyles m_borderStyle = None;
    QPixmap m_picture;
    bool m_secondClick = false; // the release after a double click is no click of its own
};

// The defaults, which the store leaves out.
QColor defaultBackColor();
QColor defaultForeColor(); // the system colour of button text

} // namespace qc
