#pragma once
// A sound file's path as the bell settings keep it: text, as the window shows it and ok.ini holds it
// in its code page. A folder named in GBK (an archive made under Windows) is not UTF-8: read as
// GB18030, it shows as its name, and ok.ini, written in GB18030, holds the folder's own bytes.
#include <filesystem>
#include <string>
#include <string_view>

namespace qc {

// Each part of the path as it is when UTF-8, else read as GB18030.
std::string soundPathText(const std::filesystem::path& file);

// The file a stored path names: each part by its UTF-8 bytes, or by its GB18030 bytes where only
// those name something, so the text of a GBK folder comes back to the folder's own bytes.
std::filesystem::path soundFile(std::string_view text);

} // namespace qc
