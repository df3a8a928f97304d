#pragma once
// The toolbox pictures of the two control libraries: 16 × 15 pixels in the 16 standard colours.
#include <QString>

namespace assetgen {

// Writes opacity.bmp and Quorlin1.bmp into dir.
bool writeToolboxPictures(const QString& dir);

} // namespace assetgen
