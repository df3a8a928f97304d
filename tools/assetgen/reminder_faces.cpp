/*
 * Draws the entry window's two faces from one paper spec that differs only in height, adds the
 * time panel to the expanded one, and writes both as flattened JPEGs.
 */
#include "reminder_faces.h"

#include "painting.h"
#include "windows.h"

namespace assetgen {

namespace {

WindowSpec entrySpec(const char* file, int heightTwips) {
    return {QString::fromUtf8(file),
            3600,
            heightTwips,
            FaceKind::Paper,
            QStringLiteral("skin/shijianmask.bmp"),
            375,
            QRect(3180, 60, 285, 255),
            0,
            0};
}

// The inset under the time picker and the red note.
void timePanel(QImage& face) {
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    // Eight, 100, 224 and 52 pixels, grown by 2 on every side.
    QRectF panel = twRect(120, 1500, 3360, 780).adjusted(-2, -2, 2, 2);
    QColor fill = tone::celadonLight;
    fill.setAlpha(150);
    painter.setBrush(fill);
    painter.setPen(QPen(tone::celadonDeep, 1));
    painter.drawRoundedRect(panel, 5, 5);
    painter.setPen(QPen(tone::celadon, 1, Qt::DashLine));
    painter.drawLine(QPointF(panel.left() + 8, panel.top() - 6), QPointF(panel.right() - 8, panel.top() - 6));
}

} // namespace

bool writeReminderFaces(const QString& dir) {
    QImage expanded = drawFace(entrySpec("skin/shijian.jpg", 2385));
    timePanel(expanded);
    QImage collapsed = drawFace(entrySpec("skin/shijianmax.jpg", 1470));
    // With &&, a failed first save skips the second.
    return save(flattened(expanded), dir, QStringLiteral("skin/shijian.jpg")) &&
           save(flattened(collapsed), dir, QStringLiteral("skin/shijianmax.jpg"));
}

} // namespace assetgen
