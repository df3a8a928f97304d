/*
 * Builds a window shape for a new height from one made for maskHeight by cutting it at its middle
 * row.
 */
#include "reminders/ui/stretched_mask.h"

namespace qc {

QRegion stretchedMask(const QRegion& mask, int maskHeight, int height) {
    const int width = mask.boundingRect().right() + 1;
    const int middle = maskHeight / 2;
    QRegion top = mask & QRect(0, 0, width, middle);
    QRegion bottom = (mask & QRect(0, middle, width, maskHeight - middle)).translated(0, height - maskHeight);
    QRegion shape = top | bottom;
    // Example: a shape 100 tall fitted to 140 moves its lower half to rows 90–139, and row 50's
    // runs fill rows 50–90.
    if (height > maskHeight)
        for (const QRect& run : mask& QRect(0, middle, width, 1))
            shape |= QRect(run.left(), middle, run.width(), height - maskHeight + 1);
    return shape & QRect(0, 0, width, height);
}

} // namespace qc
