#pragma once
// The Windows bitmap files of the program folder (faces, masks, button pictures), read without
// Qt's picture readers: asked about a file, those first look through every picture plugin, a few
// milliseconds of every start. Only the uncompressed kinds are taken here; the caller leaves any
// other file to Qt.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qc {

struct BmpLayout {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0; // 1, 8, 24 or 32
    bool alpha = false;   // 32 bits whose fourth byte the header declares as alpha
    // 0xFFRRGGBB, one for every value a pixel of 1 or 8 bits can hold (black past the file's own).
    std::vector<std::uint32_t> palette;
    std::size_t rowBytes = 0; // the pixels of a row, without the padding to four bytes
    std::size_t firstRow = 0; // where the row stored first begins
    std::size_t stride = 0;   // bytes from one stored row to the next
    bool topDown = false;

    // Where row `y` (0 is the top row) begins in the file.
    std::size_t rowOffset(int y) const;
};

// The layout of an uncompressed bitmap of 1, 8, 24 or 32 bits a pixel whose header, palette and
// rows all lie inside `file`; nothing for any other file.
std::optional<BmpLayout> readBmpLayout(std::span<const std::uint8_t> file);

} // namespace qc
