#include "chrome/ui/bmp_picture.h"
#include "chrome/ui/look.h"
#include "support/bmp_bytes.h"
#include "support/temp_folder.h"

#include <QImageReader>
#include <QPainter>
#include <gtest/gtest.h>

namespace qc {
namespace {

class BmpPictureTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return QString::fromStdString((dir / name).string()); }
    QString write(const char* name, const std::string& bytes) const {
        test::writeBytes(dir / name, bytes);
        return path(name);
    }
    static QImage byQt(const QString& file) { return QImageReader(file, "bmp").read(); }
    static QImage argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

    test::TempFolder dir;
};

// Odd sizes, so every row has padding, and colours that differ from pixel to pixel.
QImage pattern(int width = 13, int height = 7) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 19 % 256, y * 36 % 256, (x + y) * 12 % 256));
    return image;
}

// What Qt writes (one, eight and 24 bits a pixel) reads as Qt reads it, in the same kind of pixels.
TEST_F(BmpPictureTest, ReadsWhatQtReads) {
    const struct {
        const char* name;
        QImage image;
        QImage::Format read;
    } cases[] = {
        {"mono.bmp", pattern().convertToFormat(QImage::Format_Mono), QImage::Format_Mono},
        {"indexed.bmp", pattern().convertToFormat(QImage::Format_Indexed8), QImage::Format_Indexed8},
        {"colour.bmp", pattern(), QImage::Format_RGB32},
        {"large.bmp", pattern(403, 201), QImage::Format_RGB32},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.image.save(path(c.name), "BMP")) << c.name;
        const QImage own = bmpPicture(path(c.name));
        EXPECT_EQ(own.format(), c.read) << c.name;
        EXPECT_EQ(argb(own), argb(byQt(path(c.name)))) << c.name;
    }
}

TEST_F(BmpPictureTest, ThirtyTwoBitsTopDownWithAndWithoutAlpha) {
    test::BmpSpec spec;
    spec.height = -2;
    spec.bits = 32;
    // B, G, R, A: the top row first.
    spec.rows = {0x10, 0x20, 0x30, 0x80, 0x40, 0x50, 0x60, 0xFF, 1, 2, 3, 0, 4, 5, 6, 7};
    const QString plain = write("plain.bmp", test::bmpBytes(spec));
    spec.compression = 3;
    spec.headerSize = 108;
    spec.masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
    const QString alpha = write("alpha.bmp", test::bmpBytes(spec));
    spec.compression = 0;
    const QString unpacked = write("unpacked.bmp", test::bmpBytes(spec));

    EXPECT_EQ(bmpPicture(plain).pixel(0, 0), qRgb(0x30, 0x20, 0x10));
    EXPECT_EQ(bmpPicture(alpha).pixel(0, 0), qRgba(0x30, 0x20, 0x10, 0x80));
    for (const QString& file : {plain, alpha, unpacked})
        EXPECT_EQ(argb(bmpPicture(file)), argb(byQt(file))) << file.toStdString();
}

// A kind read here is no reason to fail: Qt reads the rest.
TEST_F(BmpPictureTest, OtherKindsAreLeftToQt) {
    test::BmpSpec spec;
    spec.bits = 16;
    const QString file = write("sixteen.bmp", test::bmpBytes(spec));
    EXPECT_TRUE(bmpPicture(file).isNull());
    EXPECT_EQ(readPicture(file).size(), QSize(2, 2));
    EXPECT_TRUE(bmpPicture(path("missing.bmp")).isNull());
}

} // namespace
} // namespace qc
