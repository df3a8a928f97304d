#pragma once
// The bytes of the files the generator writes by hand (waves, bitmaps with alpha).
#include <QByteArray>
#include <QString>

namespace assetgen {

void putLittleEndian(QByteArray& bytes, quint32 value, int size);
// Writes the file, creating its folders; reports a failure on stderr.
bool writeFile(const QString& path, const QByteArray& bytes);

} // namespace assetgen
