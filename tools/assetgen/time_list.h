#pragma once
// The record viewer's pictures: the tile that covers its background and the strip along its bottom.
#include <QString>

namespace assetgen {

bool writeTimeListPictures(const QString& dir);

} // namespace assetgen
