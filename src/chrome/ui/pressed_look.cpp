/*
 * Makes labels behave as buttons by connecting their press and release signals to changes of
 * frame, text colour or picture. The picture button stacks a transparent ClickLabel over a holding
 * QLabel. Its two faces are built when the button is made, either from the program folder's
 * bitmaps or painted. Press shows the down face and plays the click; release restores the up face.
 */
#include "chrome/ui/pressed_look.h"

#include "chrome/ui/click_label.h"
#include "chrome/ui/click_sound.h"
#include "chrome/ui/look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace qc {

void giveBorderLook(ClickLabel* label, Qt::MouseButtons press, Qt::MouseButtons release) {
    // The press and release masks are checked apart: with press = LeftButton, a right press draws
    // no frame.
    QObject::connect(label, &ClickLabel::pressed, label, [label, press](Qt::MouseButton b) {
        if (press & b)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
    });
    QObject::connect(label, &ClickLabel::released, label, [label, release](Qt::MouseButton b) {
        if (release & b)
            label->setFrameStyle(QFrame::NoFrame);
    });
}

void setTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void giveColourLook(ClickLabel* label, const QColor& normal, Qt::MouseButtons buttons) {
    setTextColour(label, normal);
    // Any button in `buttons` turns the text red; the text returns to `normal` only on the release
    // of such a button.
    QObject::connect(label, &ClickLabel::pressed, label, [label, buttons](Qt::MouseButton b) {
        if (buttons & b)
            setTextColour(label, Qt::red);
    });
    QObject::connect(label, &ClickLabel::released, label, [label, normal, buttons](Qt::MouseButton b) {
        if (buttons & b)
            setTextColour(label, normal);
    });
}

namespace {

// The painted face darkens from top to bottom when up and is lighter below when down, so it seems
// pressed in.
QPixmap plainFace(QSize size, bool down) {
    QPixmap face(size);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, down ? QColor(0x7a, 0x1c, 0x1c) : QColor(0xc2, 0x3b, 0x32));
    fill.setColorAt(1, down ? QColor(0xa8, 0x30, 0x2a) : QColor(0x86, 0x1f, 0x1b));
    painter.setPen(QColor(0x5a, 0x12, 0x10));
    painter.setBrush(fill);
    // The half-pixel inset puts the one-pixel pen on pixel centres, so the outline stays inside
    // the pixmap and stays sharp.
    painter.drawRoundedRect(QRectF(face.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    return face;
}

QPixmap buttonFace(const ProgramFolder& folder, QSize size, bool down) {
    const QPixmap picture = programPicture(folder, down ? "buttonstartdown.bmp" : "buttonstartDefault.bmp");
    if (picture.isNull())
        return plainFace(size, down);
    // The bitmap is stretched to the button's exact size, ignoring its proportions.
    return fitPicture(picture, size, Qt::IgnoreAspectRatio);
}

} // namespace

ClickLabel* makePictureButton(QWidget* parent, const ProgramFolder& folder, ClickSound& click,
                              const QString& holderName, const QString& labelName, const QRect& place) {
    auto* holder = new QLabel(parent);
    holder->setObjectName(holderName);
    holder->setGeometry(place);
    // Both faces are made once; a press only swaps them.
    const QPixmap up = buttonFace(folder, place.size(), false);
    const QPixmap down = buttonFace(folder, place.size(), true);
    holder->setPixmap(up);

    auto* label = new ClickLabel(QString(), holder);
    label->setObjectName(labelName);
    // The caption label covers the whole holder, so it takes every press on the button.
    label->setGeometry(holder->rect());
    label->setAlignment(Qt::AlignCenter);
    label->setFont(songFont(9, true));
    label->setCursor(programCursor(folder));
    setTextColour(label, Qt::white);
    // `click` is captured by reference, so the ClickSound must outlive the button; the holder, as
    // context, ends the connection when it is deleted.
    QObject::connect(label, &ClickLabel::pressed, holder, [holder, down, &click] {
        holder->setPixmap(down);
        click.BPP();
    });
    QObject::connect(label, &ClickLabel::released, holder, [holder, up] { holder->setPixmap(up); });
    return label;
}

} // namespace qc
