/*
 * Low-level output for the generator: packing integers into byte buffers and writing whole buffers
 * to disk.
 */
#include "files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace assetgen {

void putLittleEndian(QByteArray& bytes, quint32 value, int size) {
    // Lowest byte first: value 0x1234 with size 2 appends 0x34 then 0x12.
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace assetgen
