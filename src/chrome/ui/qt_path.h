#pragma once
// Qt decodes file names as UTF-8 and loses any other byte, so a program folder named in GBK (an
// archive made under Windows) would vanish for pictures, sounds and programs started from it.
#include <QString>

#include <filesystem>

namespace qc {

// A name Qt can open for the file at these bytes: the path itself when it is UTF-8, else a path
// through a descriptor of its last folder that is not ("/proc/self/fd/7/skin/hand.bmp").
QString qtPath(const std::filesystem::path& path);

} // namespace qc
