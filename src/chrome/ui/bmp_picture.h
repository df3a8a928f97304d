#pragma once
#include <QImage>
#include <QString>

namespace qc {

// An uncompressed bitmap file as a picture of the same kind of pixels (two colours, a palette of
// 256, or 32 bits for 24 or 32), read without Qt's picture readers; a null picture for any other
// file.
QImage bmpPicture(const QString& path);

} // namespace qc
