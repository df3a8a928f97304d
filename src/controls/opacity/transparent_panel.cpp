/*
 * Implements the panel as a QWidget that paints only an optional fill, picture and border, and
 * turns Qt input into the panel's signals. Property setters change the state, repaint and emit
 * PropertyChanged, while ReadProperties applies the same state directly so that loading sends
 * almost no notices. Key events go out through KeyDown, KeyPress and KeyUp, whose reference
 * arguments a handler may change. passKey then either lets the original event propagate or sends
 * the host a rebuilt event. Mouse events are reported with positions in twips, and m_secondClick
 * keeps a double click from also counting as a click.
 */
#include "controls/opacity/transparent_panel.h"

#include "controls/opacity/panel_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qc {

namespace {

// Positions are reported in twips at a fixed 15 per pixel: a point at 10.5 px becomes 157.5.
constexpr float kTwipsPerPixel = 15;

const QString kBackColor = QStringLiteral("BackColor");
const QString kForeColor = QStringLiteral("ForeColor");
const QString kEnabled = QStringLiteral("Enabled");
const QString kFont = QStringLiteral("Font");
const QString kBackStyle = QStringLiteral("BackStyle");
const QString kBorderStyle = QStringLiteral("BorderStyle");
const QString kPicture = QStringLiteral("Picture");

// Only a single UTF-16 unit counts as a character; empty text or text of two or more units gives
// 0.
short keyAsciiOf(const QKeyEvent& event) {
    const QString text = event.text();
    return text.size() == 1 ? static_cast<short>(text.at(0).unicode()) : 0;
}

} // namespace

QColor defaultBackColor() {
    return Qt::black;
}

QColor defaultForeColor() {
    return QApplication::palette().color(QPalette::ButtonText);
}

TransparentPanel::TransparentPanel(QWidget* parent) : QWidget(parent) {
    // Tracking makes MouseMove fire even when no button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    applyBackColor(defaultBackColor());
    applyForeColor(defaultForeColor());
    applyLook();
}

void TransparentPanel::setBackColor(const QColor& colour) {
    applyBackColor(colour);
    emit PropertyChanged(kBackColor);
}

void TransparentPanel::setForeColor(const QColor& colour) {
    applyForeColor(colour);
    emit PropertyChanged(kForeColor);
}

void TransparentPanel::setEnabledProperty(bool enabled) {
    setEnabled(enabled);
    emit PropertyChanged(kEnabled);
}

void TransparentPanel::setFontProperty(const QFont& font) {
    setFont(font);
    emit PropertyChanged(kFont);
}

void TransparentPanel::setBackStyle(BackStyles style) {
    m_backStyle = style;
    applyLook();
    emit PropertyChanged(kBackStyle);
}

void TransparentPanel::setBorderStyle(BorderStyles style) {
    m_borderStyle = style;
    update();
    emit PropertyChanged(kBorderStyle);
}

void TransparentPanel::Refresh() {
    repaint();
}

void TransparentPanel::setPicture(const QPixmap& picture) {
    m_picture = picture;
    applyLook();
    emit PropertyChanged(kPicture);
}

void TransparentPanel::InitProperties() {
    // The ambient font comes from the parent, or from the application when the panel has none.
    setFontProperty(parentWidget() ? parentWidget()->font() : QApplication::font());
}

// Everything but the picture goes straight onto the surface; the picture through its property, as
// the original did, so it alone sends a change notice.
void TransparentPanel::ReadProperties(const PropertyStore& store) {
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    // Each value falls back to its default when the store lacks it, and this is the same default
    // that WriteProperties leaves out.
    applyBackColor(store.read(kBackColor, defaultBackColor()).value<QColor>());
    applyForeColor(store.read(kForeColor, defaultForeColor()).value<QColor>());
    setEnabled(store.read(kEnabled, true).toBool());
    setFont(store.read(kFont, ambient).value<QFont>());
    // Stored as plain ints and cast back without a range check.
    m_backStyle = static_cast<BackStyles>(store.read(kBackStyle, int(Transparent)).toInt());
    m_borderStyle = static_cast<BorderStyles>(store.read(kBorderStyle, int(None)).toInt());
    // Needed here because m_backStyle was set directly and the mouse-transparency attribute
    // depends on it.
    applyLook();
    setPicture(store.read(kPicture, QPixmap()).value<QPixmap>());
}

void TransparentPanel::WriteProperties(PropertyStore& store) const {
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    store.write(kBackColor, m_backColor, defaultBackColor());
    store.write(kForeColor, m_foreColor, defaultForeColor());
    store.write(kEnabled, isEnabled(), true);
    store.write(kFont, font(), ambient);
    store.write(kBackStyle, int(m_backStyle), int(Transparent));
    store.write(kBorderStyle, int(m_borderStyle), int(None));
    // A null picture is written as an invalid QVariant, which equals the default, so it is stored
    // like any other default value.
    store.write(kPicture, m_picture.isNull() ? QVariant() : QVariant(m_picture), QVariant());
}

void TransparentPanel::applyBackColor(const QColor& colour) {
    m_backColor = colour;
    update();
}

void TransparentPanel::applyForeColor(const QColor& colour) {
    m_foreColor = colour;
    QPalette palette = this->palette();
    // Only WindowText is set; the fore colour is never used in paintEvent.
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

// Where the panel shows nothing of its own, the mouse reaches the host beneath, so a window can
// still be dragged by the picture that shows through.
void TransparentPanel::applyLook() {
    // When this attribute is on, Qt routes presses, moves and releases to the widget beneath, so
    // none of the mouse signals fire.
    setAttribute(Qt::WA_TransparentForMouseEvents, m_backStyle == Transparent && m_picture.isNull());
    update();
}

void TransparentPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The layers are drawn in order: the fill only when Opaque, then the picture at the origin at
    // its own size, then the border on top.
    if (m_backStyle == Opaque)
        painter.fillRect(rect(), m_backColor);
    if (!m_picture.isNull())
        painter.drawPixmap(0, 0, m_picture);
    if (m_borderStyle == FixedSingle) {
        painter.setPen(Qt::black);
        // Shrinking by one pixel keeps the right and bottom edges of the outline inside the
        // widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TransparentPanel::keyPressEvent(QKeyEvent* event) {
    short keyCode = panelKeyCode(event->key());
    short shift = shiftBits(event->modifiers());
    emit KeyDown(keyCode, shift);
    short keyAscii = keyAsciiOf(*event);
    // A KeyDown handler that sets the code of a mapped key to 0 also suppresses KeyPress, so
    // zeroing the key drops its character too.
    if (keyAscii != 0 && !(keyCode == 0 && panelKeyCode(event->key()) != 0))
        emit KeyPress(keyAscii);
    // keyCode, shift and keyAscii now hold whatever the handlers left in them.
    passKey(event, keyCode, shift, keyAscii);
}

void TransparentPanel::keyReleaseEvent(QKeyEvent* event) {
    short keyCode = panelKeyCode(event->key());
    short shift = shiftBits(event->modifiers());
    emit KeyUp(keyCode, shift);
    passKey(event, keyCode, shift, keyAsciiOf(*event));
}

// The panel uses no key itself: it passes the key on to its host as the handlers left it. A key
// or character they set to 0 goes no further.
void TransparentPanel::passKey(QKeyEvent* event, short keyCode, short shift, short keyAscii) {
    const short originalCode = panelKeyCode(event->key());
    const short originalAscii = keyAsciiOf(*event);
    // When nothing was changed, the event is ignored so Qt propagates the original to the parent
    // unchanged.
    if (keyCode == originalCode && shift == shiftBits(event->modifiers()) && keyAscii == originalAscii) {
        event->ignore();
        return;
    }
    event->accept();
    // Accepting stops Qt's own propagation; after that, only the rebuilt event below reaches the
    // parent, or nothing at all when a handler zeroed a key or character that was present.
    if ((originalCode != 0 && keyCode == 0) || (originalAscii != 0 && keyAscii == 0) || !parentWidget())
        return;
    // The original Qt key is kept when the code is unchanged, because qtKeyOf cannot recover keys
    // that share a code, such as Enter.
    const int key = keyCode == originalCode ? event->key() : qtKeyOf(keyCode);
    const QString text = keyAscii ? QString(QChar(static_cast<char16_t>(keyAscii))) : QString();
    QKeyEvent passed(event->type(), key, modifiersOf(shift), text, event->isAutoRepeat());
    QApplication::sendEvent(parentWidget(), &passed);
}

template <typename Signal> void TransparentPanel::raiseMouse(QMouseEvent* event, Signal signal) {
    // A move reports every button held, while a press or release reports only the button that
    // changed.
    const Qt::MouseButtons held = event->type() == QEvent::MouseMove ? event->buttons() : event->button();
    short button = buttonBits(held);
    short shift = shiftBits(event->modifiers());
    float x = static_cast<float>(event->position().x()) * kTwipsPerPixel;
    float y = static_cast<float>(event->position().y()) * kTwipsPerPixel;
    // The arguments are local copies, so the event itself is not affected by what a handler does
    // with them.
    emit(this->*signal)(button, shift, x, y);
}

void TransparentPanel::mousePressEvent(QMouseEvent* event) {
    m_secondClick = false;
    raiseMouse(event, &TransparentPanel::MouseDown);
}

void TransparentPanel::mouseMoveEvent(QMouseEvent* event) {
    raiseMouse(event, &TransparentPanel::MouseMove);
}

void TransparentPanel::mouseReleaseEvent(QMouseEvent* event) {
    raiseMouse(event, &TransparentPanel::MouseUp);
    // The Click is suppressed when the release falls outside the panel and for the release that
    // follows a double click.
    if (!m_secondClick && rect().contains(event->position().toPoint()))
        emit Click();
    m_secondClick = false;
}

void TransparentPanel::mouseDoubleClickEvent(QMouseEvent*) {
    // Qt delivers press, release, double click and release, so the flag set here is still set at
    // the second release, which mouseReleaseEvent then clears.
    m_secondClick = true;
    emit DblClick();
}

} // namespace qc
