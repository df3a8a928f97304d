/*
 * Holds the table of window faces and turns each entry into a picture: drawFace paints by kind,
 * then clears the corners outside a rounded mask of the face's own size. writeWindows walks the
 * table in order, writing each named mask once as a 1-bit bitmap at the size of the first window
 * that names it. It then writes the face, flattened onto paper unless it is a PNG. flattened also
 * serves other writers that produce JPEG faces.
 */
#include "windows.h"

#include "faces.h"
#include "painting.h"

#include <QMap>
#include <QPainterPath>

#include <cstdio>

namespace assetgen {

QSize WindowSpec::size() const {
    // E.g. 3600×1500 twips is 240×100 pixels.
    return QSize(px(widthTwips), px(heightTwips));
}

const std::vector<WindowSpec>& windowSpecs() {
    using K = FaceKind;
    const QString tipMask = QStringLiteral("skin/shijianmask.bmp");
    const QString dialogMask = QStringLiteral("DSkinMask.bmp");
    const QRect tipClose(3180, 60, 285, 255);
    const QRect smallClose(4230, 90, 225, 225);
    // The notice popup comes first: the entry window borrows its mask. The main window's face is
    // read at every start, so it is stored uncompressed: a PNG takes milliseconds to unpack.
    static const std::vector<WindowSpec> specs = {
        {QStringLiteral("skin/Form1.bmp"), 5295, 4560, K::Main, QStringLiteral("mainmask1.bmp"), 0, {}, 0, 0},
        {QStringLiteral("skin/EventTip.png"), 3600, 1635, K::Paper, tipMask, 375, tipClose, 90, 0},
        {QStringLiteral("skin/SetTimeS.png"), 3600, 1500, K::Paper, tipMask, 375, tipClose, 0, 0},
        {QStringLiteral("skin/Dialog1.png"), 5970, 3855, K::Paper, QStringLiteral("skin/dialog1mask.bmp"),
         375, QRect(5730, 90, 225, 225), 0, 0},
        {QStringLiteral("skin/StudyPlan.png"), 4485, 3255, K::Paper, dialogMask, 405, smallClose, 0, 0},
        {QStringLiteral("skin/Dialog2.png"), 4485, 3255, K::Paper, dialogMask, 405, smallClose, 0, 0},
        {QStringLiteral("skin/Dialog4.png"), 4485, 3255, K::Paper, dialogMask, 405, smallClose, 0, 0},
        {QStringLiteral("skin/Dialog6.png"), 7230, 4545, K::Voice, QStringLiteral("skin/voicemask.bmp"), 435,
         QRect(6960, 90, 225, 225), 0, 0},
        {QStringLiteral("skin/Plan.png"), 5370, 2430, K::Paper, QStringLiteral("skin/planmask.bmp"), 405,
         QRect(5115, 90, 225, 225), 0, 0},
        {QStringLiteral("skin/Help.png"), 7260, 5700, K::Paper, QStringLiteral("skin/helpmask.bmp"), 390,
         QRect(6960, 90, 195, 195), 0, 0},
        {QStringLiteral("skin/Dialog3.png"), 7500, 5985, K::Blackboard, {}, 0, {}, 0, 0},
        {QStringLiteral("skin/Dialog5.png"), 10155, 4800, K::Paper, {}, 405, {}, 0, 4545},
        {QStringLiteral("skin/TimeList.png"), 6600, 4200, K::Paper, {}, 0, {}, 330, 0},
        {QStringLiteral("skin/StudyStats.png"), 9000, 7200, K::Paper, QStringLiteral("skin/statsmask.bmp"),
         390, QRect(8700, 90, 195, 195), 0, 0},
    };
    return specs;
}

QImage maskImage(QSize size) {
    QImage mask = canvas(size, QImage::Format_RGB32);
    mask.fill(Qt::white);
    QPainter painter(&mask);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Black marks inside, as keepInside reads it; made on a canvas, so it has the same pixel size
    // as a face at the current ratio.
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size), cornerRadius, cornerRadius);
    return mask;
}

QImage drawFace(const WindowSpec& spec) {
    QImage face = blankImage(spec.size());
    {
        QPainter painter(&face);
        painter.setRenderHint(QPainter::Antialiasing);
        switch (spec.kind) {
        case FaceKind::Paper:
            paperFace(painter, spec);
            break;
        case FaceKind::Main:
            mainFace(painter, spec);
            break;
        case FaceKind::Blackboard:
            blackboardFace(painter, spec);
            break;
        case FaceKind::Voice:
            voiceFace(painter, spec);
            break;
        }
    }
    // A face follows its own size even where a shared mask was made for another window.
    if (!spec.mask.isEmpty())
        keepInside(face, maskImage(spec.size()));
    return face;
}

QImage flattened(const QImage& face) {
    QImage flat = canvas(face.deviceIndependentSize().toSize(), QImage::Format_RGB32);
    // Paper shows wherever the face is transparent, chiefly the clipped corners.
    flat.fill(tone::paper);
    QPainter(&flat).drawImage(0, 0, face);
    return flat;
}

bool writeWindows(const QString& dir) {
    QMap<QString, QSize> maskSizes; // a shared mask is drawn for the first window that names it
    bool ok = true;
    for (const WindowSpec& spec : windowSpecs()) {
        // E.g. EventTip writes skin/shijianmask.bmp at 240×109; SetTimeS, at 240×100, then only
        // prints the note.
        if (!spec.mask.isEmpty() && !maskSizes.contains(spec.mask)) {
            maskSizes.insert(spec.mask, spec.size());
            // Format_Mono stores the mask at one bit per pixel.
            ok &= save(maskImage(spec.size()).convertToFormat(QImage::Format_Mono), dir, spec.mask);
        } else if (!spec.mask.isEmpty() && maskSizes[spec.mask] != spec.size()) {
            QSize mask = maskSizes[spec.mask];
            std::fprintf(stderr, "assetgen: note: %s is %dx%d, its mask %s is %dx%d\n", qPrintable(spec.file),
                         spec.size().width(), spec.size().height(), qPrintable(spec.mask), mask.width(),
                         mask.height());
        }
        QImage face = drawFace(spec);
        // Only a PNG keeps the transparent corners; other formats get the paper beneath them.
        ok &= save(spec.file.endsWith(QStringLiteral(".png")) ? face : flattened(face), dir, spec.file);
    }
    return ok;
}

} // namespace assetgen
