/*
 * Checks that a Windows bitmap file is one of the uncompressed kinds and works out where each row
 * of pixels lies, so a caller can copy the rows straight from the file's bytes. readBmpLayout
 * reads the little-endian fields of the 14-byte file header and of the info header and rejects any
 * other bit depth or compression. It builds the palette, then checks that every row fits inside
 * the file. For 32 bits, plainPixels accepts only masks that match the bytes B, G, R, A. rowOffset
 * turns a top-first row index into the order the rows are stored in.
 */
#include "chrome/bmp_file.h"

namespace qc {

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kUncompressed = 0; // BI_RGB
constexpr std::uint32_t kBitFields = 3;    // BI_BITFIELDS
constexpr std::uint32_t kRed = 0x00FF0000;
constexpr std::uint32_t kGreen = 0x0000FF00;
constexpr std::uint32_t kBlue = 0x000000FF;
constexpr std::uint32_t kAlpha = 0xFF000000;

// Reads `bytes` bytes from `at` as a little-endian number, taking the last byte first: the bytes
// 0x36 0x00 give 0x0036. Callers must already have checked that these bytes lie inside `file`.
std::uint32_t le(std::span<const std::uint8_t> file, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | file[at + static_cast<std::size_t>(i)];
    return value;
}

struct Masks {
    std::uint32_t red = 0, green = 0, blue = 0, alpha = 0;
};

// The colour masks of a 32-bit picture: in the header from version 3 on, else right after it.
std::optional<Masks> readMasks(std::span<const std::uint8_t> file, std::uint32_t headerSize) {
    const std::size_t at = kFileHeader + 40;
    // The masks follow the 40-byte base of the info header. A header of 56 bytes or more also has
    // room for a fourth, alpha mask.
    const std::size_t count = headerSize >= 56 ? 4 : 3;
    if (file.size() < at + 4 * count)
        return std::nullopt;
    Masks m{le(file, at, 4), le(file, at + 4, 4), le(file, at + 8, 4), count == 4 ? le(file, at + 12, 4) : 0};
    return m;
}

// Whether the pixels are the plain 0xAARRGGBB of the file's bytes; `alpha` is set when the fourth
// byte is declared to be one.
bool plainPixels(std::span<const std::uint8_t> file, std::uint32_t headerSize, std::uint32_t compression,
                 bool& alpha) {
    alpha = false;
    // Masks matter only with BI_BITFIELDS or with a header long enough to hold them; otherwise the
    // pixels are plain B, G, R bytes.
    const bool masksCount = compression == kBitFields || headerSize >= 56;
    if (!masksCount)
        return true;
    const auto masks = readMasks(file, headerSize);
    if (!masks)
        return false;
    // Bit fields are accepted only when they place red, green and blue in bytes 2, 1 and 0, which
    // is the layout the copy assumes.
    if (compression == kBitFields && (masks->red != kRed || masks->green != kGreen || masks->blue != kBlue))
        return false;
    if (masks->alpha != 0 && masks->alpha != kAlpha)
        return false;
    alpha = masks->alpha == kAlpha;
    return true;
}

} // namespace

std::size_t BmpLayout::rowOffset(int y) const {
    // A bottom-up file stores its last row first: with height 10, row y = 0 is stored row 9.
    const auto stored = static_cast<std::size_t>(topDown ? y : height - 1 - y);
    return firstRow + stored * stride;
}

std::optional<BmpLayout> readBmpLayout(std::span<const std::uint8_t> file) {
    if (file.size() < kFileHeader + 40 || file[0] != 'B' || file[1] != 'M')
        return std::nullopt;
    const std::uint32_t headerSize = le(file, 14, 4);
    // The header must fit inside the file. The subtraction cannot wrap, because the size check
    // above guarantees at least 54 bytes.
    if (headerSize < 40 || headerSize > file.size() - kFileHeader)
        return std::nullopt;
    const auto width = static_cast<std::int32_t>(le(file, 18, 4));
    const auto height = static_cast<std::int32_t>(le(file, 22, 4));
    const std::uint32_t bits = le(file, 28, 2);
    const std::uint32_t compression = le(file, 30, 4);
    const std::uint32_t colours = le(file, 46, 4);
    // INT32_MIN is refused because negating it on the next lines would overflow.
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return std::nullopt;

    BmpLayout layout;
    layout.width = width;
    layout.height = height < 0 ? -height : height;
    layout.topDown = height < 0;
    layout.bitsPerPixel = static_cast<int>(bits);
    if (bits == 32) {
        if ((compression != kUncompressed && compression != kBitFields) ||
            !plainPixels(file, headerSize, compression, layout.alpha))
            return std::nullopt;
    } else if ((bits != 1 && bits != 8 && bits != 24) || compression != kUncompressed) {
        return std::nullopt;
    }

    if (bits <= 8) {
        // A colour count of 0 means the full 2^bits: for 8 bits, 256 entries taking 4 bytes each,
        // 1024 bytes. The subtraction cannot wrap, since the header check keeps `at` within the
        // file size.
        const std::size_t most = std::size_t{1} << bits;
        const std::size_t given = colours == 0 ? most : colours;
        const std::size_t at = kFileHeader + headerSize;
        if (given > most || file.size() - at < 4 * given)
            return std::nullopt;
        // Palette entries past the file's own count stay opaque black. Reading three bytes B, G, R
        // as little-endian gives 0xRRGGBB.
        layout.palette.assign(most, 0xFF000000);
        for (std::size_t i = 0; i < given; ++i)
            layout.palette[i] = 0xFF000000 | le(file, at + 4 * i, 3);
    }

    // For a width of 3 at 24 bits, rowBits is 72, rowBytes is 9, and stride is (72 + 31) / 32 * 4
    // = 12.
    const std::uint64_t rowBits = std::uint64_t(layout.width) * bits;
    layout.rowBytes = static_cast<std::size_t>((rowBits + 7) / 8);
    layout.stride = static_cast<std::size_t>((rowBits + 31) / 32 * 4);
    layout.firstRow = le(file, 10, 4);
    // Dividing the space that is left by the height, rather than multiplying stride by height,
    // checks that every row fits without risk of overflow.
    if (layout.firstRow > file.size() ||
        layout.stride > (file.size() - layout.firstRow) / static_cast<std::size_t>(layout.height))
        return std::nullopt;
    return layout;
}

} // namespace qc
