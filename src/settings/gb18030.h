#pragma once
// The on-disk code page. GB18030 is a superset of GBK (code page 936), so files written under
// Windows read unchanged; in memory every text is UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace qc {

// Length in bytes of the GB18030 character that starts at text[pos]; 1 for a byte that does not
// start a valid sequence, so a scan always moves on.
std::size_t gbCharLength(std::string_view text, std::size_t pos);

// The longest prefix of at most maxBytes that does not end inside a character.
std::string_view gbCut(std::string_view text, std::size_t maxBytes);

// Decoding replaces an invalid sequence by U+FFFD; encoding replaces what GB18030 cannot hold by '?'.
std::string gbToUtf8(std::string_view gb);
std::string utf8ToGb(std::string_view utf8);

// Whether the bytes are UTF-8: a file name that is not came from another code page.
bool isUtf8(std::string_view bytes);

// Byte length of a UTF-8 text once written in GB18030 (two bytes for a Chinese character).
std::size_t gbByteLength(std::string_view utf8);

} // namespace qc
