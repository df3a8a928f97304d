#pragma once
// Bitmap files made byte by byte, for the kinds and faults no picture writer makes.
#include <cstdint>
#include <string>
#include <vector>

namespace qc::test {

struct BmpSpec {
    int width = 2;
    int height = 2; // negative: rows stored top first
    int bits = 24;
    std::uint32_t compression = 0;
    std::uint32_t headerSize = 40;
    std::vector<std::uint32_t> masks;   // written after the 40 bytes of the basic header
    std::vector<std::uint32_t> palette; // 0x00RRGGBB
    std::uint32_t colours = 0;          // the header's count of palette entries
    std::vector<std::uint8_t> rows = std::vector<std::uint8_t>(16); // stored rows, padded
};

inline void putLe(std::string& out, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i) & 0xFF);
}

inline std::string bmpBytes(const BmpSpec& s) {
    const std::size_t paletteAt = 14 + s.headerSize + (s.headerSize == 40 ? 4 * s.masks.size() : 0);
    const std::size_t pixelsAt = paletteAt + 4 * s.palette.size();
    std::string out(pixelsAt + s.rows.size(), '\0');
    out[0] = 'B';
    out[1] = 'M';
    putLe(out, 2, static_cast<std::uint32_t>(out.size()), 4);
    putLe(out, 10, static_cast<std::uint32_t>(pixelsAt), 4);
    putLe(out, 14, s.headerSize, 4);
    putLe(out, 18, static_cast<std::uint32_t>(s.width), 4);
    putLe(out, 22, static_cast<std::uint32_t>(s.height), 4);
    putLe(out, 26, 1, 2);
    putLe(out, 28, static_cast<std::uint32_t>(s.bits), 2);
    putLe(out, 30, s.compression, 4);
    putLe(out, 46, s.colours, 4);
    for (std::size_t i = 0; i < s.masks.size(); ++i)
        putLe(out, 54 + 4 * i, s.masks[i], 4);
    for (std::size_t i = 0; i < s.palette.size(); ++i)
        putLe(out, paletteAt + 4 * i, s.palette[i], 4);
    for (std::size_t i = 0; i < s.rows.size(); ++i)
        out[pixelsAt + i] = static_cast<char>(s.rows[i]);
    return out;
}

} // namespace qc::test
