/*
 * Draws the program icon, notice bell, hand pointer, media button and start buttons into images;
 * writeIcons and writeThemeIcons save them under the given folder. The program icon is drawn once
 * in a 256-unit space and scaled to each size asked for, dropping its fine details below 64 px.
 * The other pictures are drawn at fixed sizes. Each save result is ANDed into one flag, so a
 * failed file makes the call return false without stopping the remaining files.
 */
#include "icons.h"

#include "painting.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace assetgen {

namespace {

// An open book lying in front of the window, drawn into a box twice as wide as high.
void openBook(QPainter& painter, const QRectF& box, bool detailed) {
    // Both pages hang between these two points on the centre line, a quarter of the way down and a
    // tenth above the bottom.
    QPointF spine(box.center().x(), box.top() + box.height() * 0.25);
    QPointF spineLow(box.center().x(), box.bottom() - box.height() * 0.1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tone::cinnabar);
    QPainterPath cover;
    // The cover is painted first so the pages hide most of it. Its upper edge dips from 22% down
    // to the centre of the bottom edge, where the lower edge also meets, so it shows as two red
    // wedges below the pages.
    cover.moveTo(box.left(), box.top() + box.height() * 0.22);
    cover.lineTo(spineLow + QPointF(0, box.height() * 0.1));
    cover.lineTo(box.right(), box.top() + box.height() * 0.22);
    cover.lineTo(box.right(), box.bottom() - box.height() * 0.12);
    cover.lineTo(box.center().x(), box.bottom());
    cover.lineTo(box.left(), box.bottom() - box.height() * 0.12);
    cover.closeSubpath();
    painter.drawPath(cover);

    // side mirrors every horizontal offset: -1 draws the left page and 1 the right, each reaching
    // 47% of the box width out from the centre.
    for (int side : {-1, 1}) {
        double outer = box.center().x() + side * box.width() * 0.47;
        QPainterPath page(spine);
        page.quadTo(QPointF(box.center().x() + side * box.width() * 0.22, box.top()),
                    QPointF(outer, box.top() + box.height() * 0.12));
        page.lineTo(outer, box.bottom() - box.height() * 0.22);
        page.quadTo(QPointF(box.center().x() + side * box.width() * 0.22, box.bottom() - box.height() * 0.35),
                    spineLow);
        page.closeSubpath();
        // The page shades from a darker tone at the spine to plain paper from a quarter of the way
        // out.
        QLinearGradient shade(spine, QPointF(outer, spine.y()));
        shade.setColorAt(0, QColor(0xe6, 0xdf, 0xcc));
        shade.setColorAt(0.25, tone::paper);
        shade.setColorAt(1, tone::paper);
        painter.setBrush(shade);
        // The outline never goes below 0.8 thick; a box 76 high gives 1.9.
        painter.setPen(QPen(QColor(0x8a, 0x7a, 0x5c), std::max(0.8, box.height() * 0.025)));
        painter.drawPath(page);
        if (!detailed)
            continue;
        painter.setPen(QPen(QColor(0x9a, 0xa8, 0xa2), box.height() * 0.03, Qt::SolidLine, Qt::RoundCap));
        for (int line = 0; line < 4; ++line) {
            // Four text lines sit at 30%, 41%, 52% and 63% of the height, each starting 5% lower
            // at the spine end and rising outward.
            double y = box.top() + box.height() * (0.3 + 0.11 * line);
            double near = box.center().x() + side * box.width() * 0.08;
            double far = box.center().x() + side * box.width() * 0.4;
            painter.drawLine(QPointF(near, y + box.height() * 0.05), QPointF(far, y));
        }
    }
}

// The 晴窗 emblem: a round moon-gate window on a sunny sky, a book before it.
void appIcon(QPainter& painter, double size) {
    // All coordinates below are in a 256 by 256 space; at size 32 the scale is 0.125.
    painter.scale(size / 256.0, size / 256.0);
    // Small icons drop the window cross and the book's text lines. They also use thicker tile and
    // ring pens (10 and 18 units instead of 4 and 12), which come to 1.25 and 2.25 pixels at size
    // 32.
    bool detailed = size >= 64;
    QRectF tile(8, 8, 240, 240);
    QLinearGradient ground(tile.topLeft(), tile.bottomLeft());
    ground.setColorAt(0, tone::paper);
    ground.setColorAt(1, tone::celadonLight);
    painter.setPen(QPen(tone::celadonDeep, detailed ? 4 : 10));
    painter.setBrush(ground);
    painter.drawRoundedRect(tile, 48, 48);

    QPointF centre(128, 112);
    double radius = 84;
    QPainterPath round;
    round.addEllipse(centre, radius, radius);
    // The clip keeps the sky, glow, sun, hills and cross inside the round window; restoring it
    // before the ring lets the ring's full stroke show on both sides of the circle.
    painter.save();
    painter.setClipPath(round);
    QLinearGradient sky(QPointF(0, centre.y() - radius), QPointF(0, centre.y() + radius));
    sky.setColorAt(0, tone::skyTop);
    sky.setColorAt(1, tone::skyLow);
    painter.fillPath(round, sky);
    QPointF sunAt(centre + QPointF(34, -38));
    QRadialGradient glow(sunAt, 70);
    glow.setColorAt(0, QColor(255, 236, 170, 230));
    glow.setColorAt(1, QColor(255, 236, 170, 0));
    painter.fillPath(round, glow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tone::sun);
    painter.drawEllipse(sunAt, 17, 17);
    mountains(painter, QRectF(centre.x() - radius, centre.y() - 5, radius * 2, radius));
    if (detailed) {
        painter.setPen(QPen(tone::pine, 5));
        painter.drawLine(QPointF(centre.x(), centre.y() - radius), QPointF(centre.x(), centre.y() + radius));
        painter.drawLine(QPointF(centre.x() - radius, centre.y() - 10),
                         QPointF(centre.x() + radius, centre.y() - 10));
    }
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(tone::pine, detailed ? 12 : 18));
    painter.drawEllipse(centre, radius, radius);

    // Drawn last, the book spans y 164 to 240 and covers the lowest part of the ring, which
    // reaches down to 196.
    openBook(painter, QRectF(40, 164, 176, 76), detailed);
}

QImage iconImage(int size) {
    QImage image = blankImage(QSize(size, size));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    appIcon(painter, size);
    return image;
}

// The notice icon: a small brass hand bell.
QImage bellIcon() {
    QImage image = blankImage(QSize(32, 32));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The bell's side is symmetric about x = 16, running from the crown at y 5 out to the lip at y
    // 25.
    QPainterPath body(QPointF(16, 5));
    body.cubicTo(QPointF(23, 5), QPointF(24, 12), QPointF(24, 17));
    body.cubicTo(QPointF(24, 21), QPointF(27, 23), QPointF(28, 25));
    body.lineTo(4, 25);
    body.cubicTo(QPointF(5, 23), QPointF(8, 21), QPointF(8, 17));
    body.cubicTo(QPointF(8, 12), QPointF(9, 5), QPointF(16, 5));
    QLinearGradient brass(QPointF(6, 0), QPointF(26, 0));
    brass.setColorAt(0, QColor(0xf6, 0xc9, 0x4e));
    brass.setColorAt(0.35, QColor(0xff, 0xec, 0xa8));
    brass.setColorAt(1, QColor(0xc8, 0x8e, 0x1c));
    painter.setPen(QPen(QColor(0x7d, 0x56, 0x0c), 1.2));
    // The handle and clapper are drawn before the body, so only the handle's top above y 5 and the
    // part of the clapper below the rim stay visible.
    painter.setBrush(tone::pine);
    painter.drawRoundedRect(QRectF(13.5, 1, 5, 5), 2, 2);
    painter.setBrush(QColor(0x9a, 0x68, 0x10));
    painter.drawEllipse(QPointF(16, 27), 3, 3);
    painter.setBrush(brass);
    painter.drawPath(body);
    painter.drawRoundedRect(QRectF(3, 23.5, 26, 3), 1.5, 1.5);
    return image;
}

// The media panel's button: a note on a cream disc, at the button's inner size.
QImage mediaButton() {
    QImage image = blankImage(QSize(29, 25));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x5a, 0x12, 0x10));
    painter.setBrush(QColor(0xfb, 0xe3, 0xb0));
    painter.drawEllipse(area(image).adjusted(1.5, 1.5, -1.5, -1.5));
    QFont note(QStringLiteral("Noto Serif CJK SC"));
    // Two thirds of the height in whole pixels: 25 * 2 / 3 gives 16.
    note.setPixelSize(static_cast<int>(area(image).height()) * 2 / 3);
    painter.setFont(note);
    painter.setPen(QColor(0x9b, 0x1c, 0x1c));
    painter.drawText(area(image), Qt::AlignCenter, QStringLiteral("♫"));
    return image;
}

// A hand with the index finger up; its tip is the pointer's hot spot, (5, 0).
QImage handPointer() {
    QImage image = blankImage(QSize(32, 32));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Index finger, three curled fingers and palm; a corner radius of half the shorter side turns
    // each into a capsule.
    const QRectF parts[] = {
        {2, 0.5, 6, 17}, {8, 8, 5.5, 10}, {13.5, 9, 5.5, 9.5}, {19, 10.5, 5, 8}, {2, 13, 22, 12}};
    QPainterPath hand;
    for (const QRectF& part : parts) {
        QPainterPath piece;
        piece.addRoundedRect(part, std::min(part.width(), part.height()) / 2,
                             std::min(part.width(), part.height()) / 2);
        // The pieces are united and later simplified, so one outline is drawn around the whole
        // hand with no seams between fingers.
        hand = hand.united(piece);
    }
    QPen outline(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(outline);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(5.5, 24, 16, 7), 1.5, 1.5); // the cuff
    painter.drawPath(hand.simplified());
    painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 1, Qt::SolidLine, Qt::RoundCap));
    for (double x : {8.0, 13.5, 19.0})
        painter.drawLine(QPointF(x, 14), QPointF(x, 17));
    QPainterPath thumb(QPointF(2.5, 16));
    thumb.quadTo(QPointF(7, 16.5), QPointF(10, 20.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(thumb);
    return image;
}

// Picture1/Picture2 of the main window hold these; the white caption label lies on top.
QImage startButton(bool pressed) {
    // The image has no alpha; it is filled with the paper colour, which shows in the rounded
    // corners.
    QImage image = canvas(QSize(px(885), px(435)), QImage::Format_RGB32);
    image.fill(tone::paper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF face = area(image).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient glaze(face.topLeft(), face.bottomLeft());
    // Pressed swaps in a darker glaze and exchanges the light top line and dark bottom line, so
    // the button looks pushed in.
    glaze.setColorAt(0, pressed ? tone::pine.darker(125) : tone::celadonDeep);
    glaze.setColorAt(1, pressed ? tone::pine : tone::pine.darker(110));
    painter.setPen(QPen(tone::pine.darker(150), 1));
    painter.setBrush(glaze);
    painter.drawRoundedRect(face, 5, 5);
    QRectF inner = face.adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(pressed ? QColor(0, 0, 0, 90) : QColor(255, 255, 255, 110), 1));
    painter.drawLine(inner.topLeft() + QPointF(3, 0), inner.topRight() - QPointF(3, 0));
    painter.setPen(QPen(pressed ? QColor(255, 255, 255, 50) : QColor(0, 0, 0, 70), 1));
    painter.drawLine(inner.bottomLeft() + QPointF(3, 0), inner.bottomRight() - QPointF(3, 0));
    return image;
}

} // namespace

bool writeIcons(const QString& dir) {
    // The same 256 px icon is written twice, once into skin and once into the folder's root.
    bool ok = save(iconImage(256), dir, QStringLiteral("skin/icon.png"));
    ok &= save(iconImage(256), dir, QStringLiteral("qingchuang.png"));
    ok &= save(iconImage(32), dir, QStringLiteral("skin/tray.png"));
    ok &= save(iconImage(48), dir, QStringLiteral("skin/window.png"));
    ok &= save(bellIcon(), dir, QStringLiteral("skin/tipicon.png"));
    ok &= saveBmpWithAlpha(handPointer(), dir, QStringLiteral("skin/hand.bmp"));
    ok &= saveBmpWithAlpha(mediaButton(), dir, QStringLiteral("skin/Command3.bmp"));
    ok &= save(startButton(false), dir, QStringLiteral("buttonstartDefault.bmp"));
    ok &= save(startButton(true), dir, QStringLiteral("buttonstartdown.bmp"));
    return ok;
}

bool writeThemeIcons(const QString& dir) {
    bool ok = true;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok &= save(iconImage(size), dir, QStringLiteral("%1x%1/apps/qingchuang.png").arg(size));
    return ok;
}

} // namespace assetgen
