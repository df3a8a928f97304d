#pragma once
#include <QRegion>

namespace qc {

// A window shape made for one height, fitted to another: its upper half stays at the top, its
// lower half moves to the new bottom edge, and the middle row fills what lies between.
QRegion stretchedMask(const QRegion& mask, int maskHeight, int height);

} // namespace qc
