/*
 * Checks `readBmpLayout` against files that `bmpBytes` builds from a `BmpSpec`, where each test
 * changes only the fields it needs. It covers where each row starts, how wide rows are, palettes,
 * when 32 bits carry alpha, and a list of headers and cut or inflated files that must give no
 * layout.
 */
#include "chrome/bmp_file.h"
#include "support/bmp_bytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace qc {
namespace {

using test::BmpSpec;
using Change = std::function<void(BmpSpec&)>;

// A file of two by two pixels of 24 bits, as changed.
std::string bmp(const Change& change) {
    BmpSpec spec;
    change(spec);
    return test::bmpBytes(spec);
}

// Views the string's bytes as unsigned bytes without copying them.
std::optional<BmpLayout> layoutOf(const std::string& file) {
    return readBmpLayout(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
}

// A 14-byte file header plus a 40-byte info header; with no palette, pixels start at byte 54.
constexpr std::size_t kPixelsAt = 14 + 40;

TEST(BmpLayout, RowsAreFoundBottomUpOrTopDown) {
    auto bottomUp = layoutOf(bmp([](BmpSpec&) {}));
    ASSERT_TRUE(bottomUp);
    // Two pixels of 3 bytes give 6 bytes per row, and padding to 4 bytes makes each stored row 8.
    // Bottom-up, row 0 is stored last, at 54 + 8.
    EXPECT_EQ(bottomUp->rowBytes, 6u);
    EXPECT_EQ(bottomUp->rowOffset(0), kPixelsAt + 8);
    EXPECT_EQ(bottomUp->rowOffset(1), kPixelsAt);
    EXPECT_FALSE(bottomUp->alpha);

    // A negative height means top-down; the layout reports it as positive 2, with row 0 stored
    // first.
    auto topDown = layoutOf(bmp([](BmpSpec& s) { s.height = -2; }));
    ASSERT_TRUE(topDown);
    EXPECT_EQ(topDown->height, 2);
    EXPECT_EQ(topDown->rowOffset(0), kPixelsAt);
    EXPECT_EQ(topDown->rowOffset(1), kPixelsAt + 8);
}

TEST(BmpLayout, PalettesFillUpWithBlack) {
    auto mono = layoutOf(bmp([](BmpSpec& s) {
        s.width = 9;
        s.bits = 1;
        s.palette = {0x000000, 0xFFFFFF};
        s.rows.resize(8);
    }));
    ASSERT_TRUE(mono);
    // Nine pixels at 1 bit are 9 bits, which round up to 2 bytes.
    EXPECT_EQ(mono->rowBytes, 2u);
    // Each palette colour is given 0xFF in the top byte, so it is opaque.
    EXPECT_EQ(mono->palette, (std::vector<std::uint32_t>{0xFF000000, 0xFFFFFFFF}));

    auto indexed = layoutOf(bmp([](BmpSpec& s) {
        s.bits = 8;
        s.palette = {0x102030, 0x405060};
        // Only 2 colours are declared, yet 8 bits can index 256, so the other 254 entries become
        // opaque black.
        s.colours = 2;
    }));
    ASSERT_TRUE(indexed);
    ASSERT_EQ(indexed->palette.size(), 256u);
    EXPECT_EQ(indexed->palette[1], 0xFF405060u);
    EXPECT_EQ(indexed->palette[255], 0xFF000000u);
}

TEST(BmpLayout, ThirtyTwoBitsCarryAlphaOnlyWhereTheHeaderSaysSo) {
    auto plain = layoutOf(bmp([](BmpSpec& s) { s.bits = 32; }));
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->alpha);

    // Alpha is read only with bit fields (compression 3), a 108-byte header and the alpha mask in
    // the top byte.
    auto withAlpha = layoutOf(bmp([](BmpSpec& s) {
        s.bits = 32;
        s.compression = 3;
        s.headerSize = 108;
        s.masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    }));
    ASSERT_TRUE(withAlpha);
    EXPECT_TRUE(withAlpha->alpha);
}

// Anything else is left to the general reader, and no layout points outside the file.
TEST(BmpLayout, RefusesWhatItDoesNotReadAndWhatLiesOutsideTheFile) {
    const std::pair<const char*, Change> changes[] = {
        {"old small header", [](BmpSpec& s) { s.headerSize = 12; }},
        {"no width", [](BmpSpec& s) { s.width = 0; }},
        {"no height", [](BmpSpec& s) { s.height = 0; }},
        {"a height of no size", [](BmpSpec& s) { s.height = INT32_MIN; }},
        {"16 bits", [](BmpSpec& s) { s.bits = 16; }},
        {"4 bits",
         [](BmpSpec& s) {
             s.bits = 4;
             s.palette.resize(16);
         }},
        {"run-length packed",
         [](BmpSpec& s) {
             s.bits = 8;
             s.compression = 1;
             s.palette.resize(256);
         }},
        {"colours in other bits",
         [](BmpSpec& s) {
             s.bits = 32;
             s.compression = 3;
             s.masks = {0xFF, 0xFF00, 0xFF0000};
         }},
        {"alpha in other bits",
         [](BmpSpec& s) {
             s.bits = 32;
             s.compression = 3;
             s.headerSize = 108;
             s.masks = {0xFF0000, 0xFF00, 0xFF, 0x1};
         }},
        {"more colours than 8 bits hold",
         [](BmpSpec& s) {
             s.bits = 8;
             s.palette.resize(257);
             s.colours = 257;
         }},
        {"palette past the end",
         [](BmpSpec& s) {
             s.bits = 1;
             s.colours = 2;
             s.rows.clear();
         }},
        {"rows larger than any file",
         [](BmpSpec& s) {
             s.width = INT32_MAX;
             // At 3 bytes per pixel, a single row of `INT32_MAX` pixels is already larger than any
             // file.
             s.height = INT32_MAX;
         }},
    };
    for (const auto& [what, change] : changes)
        EXPECT_FALSE(layoutOf(bmp(change))) << what;

    const std::string sound = bmp([](BmpSpec&) {});
    std::string notBm = sound;
    notBm[0] = 'X';
    std::string headerPastEnd = sound;
    // Byte 14 holds the info header's size; 4000 is far past the file's end.
    test::putLe(headerPastEnd, 14, 4000, 4);
    std::string pixelsPastEnd = sound;
    // Byte 10 holds where the pixels start.
    test::putLe(pixelsPastEnd, 10, 0xFFFFFFF0, 4);
    const std::pair<const char*, std::string> files[] = {
        {"not a bitmap", notBm},
        {"header cut off", sound.substr(0, 30)},
        {"header longer than the file", headerPastEnd},
        {"last row cut short", sound.substr(0, sound.size() - 1)},
        {"pixels past the end", pixelsPastEnd},
    };
    for (const auto& [what, file] : files)
        EXPECT_FALSE(layoutOf(file)) << what;
}

} // namespace
} // namespace qc
