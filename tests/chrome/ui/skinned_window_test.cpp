#include "chrome/ui/skinned_window.h"
#include "support/temp_folder.h"

#include <QImage>
#include <QRegion>
#include <gtest/gtest.h>

namespace qc {
namespace {

// A two-colour picture: a cross of the second colour on the first.
QImage cross(QRgb zero, QRgb one) {
    QImage mono(21, 13, QImage::Format_Mono);
    mono.setColorTable({zero, one});
    mono.fill(0);
    for (int x = 0; x < mono.width(); ++x)
        mono.setPixel(x, 6, 1);
    for (int y = 0; y < mono.height(); ++y)
        mono.setPixel(10, y, 1);
    return mono;
}

// A 1-bit mask file is read from its bits; its black pixels are the window, as in a picture in full
// colour, whichever palette entry holds black.
TEST(MaskRegion, AOneBitMaskShapesTheWindowLikeTheSamePictureInFullColour) {
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb red = qRgb(255, 0, 0);
    const std::pair<QImage, const char*> pictures[] = {
        {cross(black, white), "black first"},
        {cross(white, black), "white first"},
        {cross(red, white), "no black: no window"},
        {cross(black, black), "all black: all window"},
    };
    test::TempFolder dir;
    for (const auto& [picture, name] : pictures) {
        const QString bmp = QString::fromStdString((dir / "mask.bmp").string());
        const QString png = QString::fromStdString((dir / "mask.png").string());
        ASSERT_TRUE(picture.save(bmp));
        ASSERT_EQ(QImage(bmp).format(), QImage::Format_Mono) << name;
        ASSERT_TRUE(picture.convertToFormat(QImage::Format_RGB32).save(png));
        EXPECT_EQ(maskRegion(bmp), maskRegion(png)) << name;
    }
    EXPECT_EQ(maskRegion(QString::fromStdString((dir / "none.bmp").string())), QRegion());
}

} // namespace
} // namespace qc
