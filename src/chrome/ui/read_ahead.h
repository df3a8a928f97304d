#pragma once
// Pictures read on another thread before their window is built: the thread that starts fontconfig
// has time left while Qt connects to the display. A picture read ahead is taken once, and only
// while its file is the same file it was read from.
#include "chrome/program_folder.h"

#include <QImage>
#include <QString>

#include <span>
#include <string_view>

namespace qc {

// Reads the pictures and keeps them for `takeReadAhead`. Uses `qtPath`, which is not for two
// threads at once: the main thread waits for this before it reaches a file of the program folder.
void readAhead(const ProgramFolder& folder, std::span<const std::string_view> relative);
// The picture read ahead from `path`, if the file has not changed since; a null picture otherwise.
QImage takeReadAhead(const QString& path);

} // namespace qc
