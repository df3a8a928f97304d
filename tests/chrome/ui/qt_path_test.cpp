/*
 * Tests how program files are handed to Qt when a folder in their path is named in GBK bytes. It
 * covers `qtPath`, `programFile`, `programPicture` (chosen by content, read afresh, and doubled
 * for fine screens), `programCursor` and `fitPicture`. The fixture builds a folder under the
 * GBK-named one holding a 4 by 3 picture in `skin/face.png` and a small file named in GBK. Each
 * test either reads through the functions under test or moves files into place with
 * `std::filesystem`.
 */
#include "chrome/ui/look.h"
#include "chrome/ui/qt_path.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace qc {
namespace {

// 晴窗书院 in GBK: not UTF-8, so Qt's own decoding of the name loses it.
const std::string kGbkName = "\xC7\xE7\xB4\xB0\xCA\xE9\xD4\xBA";

class QtPathTest : public ::testing::Test {
protected:
    // Pictures are saved under `dir`, whose path Qt can name, and moved into place with
    // `std::filesystem`, so writing them never depends on Qt decoding the GBK part of the path.
    QtPathTest() {
        std::filesystem::create_directories(folder / "skin");
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(QString::fromStdString((dir / "made.png").string()));
        std::filesystem::rename(dir / "made.png", folder / "skin" / "face.png");
        test::writeBytes(folder / kGbkName, "bytes");
    }
    // A file that fails to open yields a fixed marker rather than an empty array, so a failed
    // expectation shows the open failure plainly.
    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    }

    test::TempFolder dir;
    // The path holds a GBK-named part and a UTF-8-named part under it, so both encodings meet in
    // one path.
    std::filesystem::path folder = dir.path() / kGbkName / "程序";
};

TEST_F(QtPathTest, PicturesOfAFolderNamedInGbkLoad) {
    EXPECT_EQ(QPixmap(programFile(ProgramFolder(folder), "skin/face.png")).size(), QSize(4, 3));
    EXPECT_EQ(programPicture(ProgramFolder(folder), "skin/face.png").size(), QSize(4, 3));
}

// Read by its name first, yet whatever the bytes are, a picture reads and anything else is null.
TEST_F(QtPathTest, AProgramPictureIsReadWhateverItsNameSays) {
    const std::string png = test::readBytes(folder / "skin" / "face.png");
    struct Case {
        const char* name;
        std::string bytes;
        QSize size;
    };
    // The extension never decides the result: PNG bytes under .bmp or under no extension still
    // give 4 by 3, while text or the first 20 bytes of the PNG give a null pixmap of size 0 by 0.
    const Case cases[] = {
        {"skin/a.png", png, QSize(4, 3)},
        {"skin/b.bmp", png, QSize(4, 3)},
        {"skin/c", png, QSize(4, 3)},
        {"skin/d.png", "not a picture", QSize(0, 0)},
        {"skin/e.bmp", png.substr(0, 20), QSize(0, 0)},
    };
    for (const Case& c : cases) {
        test::writeBytes(folder / c.name, c.bytes);
        EXPECT_EQ(programPicture(ProgramFolder(folder), c.name).size(), c.size) << c.name;
    }
    EXPECT_TRUE(programPicture(ProgramFolder(folder), "skin/missing.png").isNull());
}

TEST_F(QtPathTest, AProgramPictureReplacedOnDiskIsReadAfresh) {
    const ProgramFolder program(folder);
    ASSERT_EQ(programPicture(program, "skin/face.png").size(), QSize(4, 3));
    QImage bigger(8, 6, QImage::Format_RGB32);
    bigger.fill(Qt::blue);
    bigger.save(QString::fromStdString((dir / "bigger.png").string()));
    std::filesystem::rename(dir / "bigger.png", folder / "skin" / "face.png");
    // The second read gives 8 by 6, so a picture is not kept by its name between calls.
    EXPECT_EQ(programPicture(program, "skin/face.png").size(), QSize(8, 6));
}

// A fine screen takes the drawing at twice the size where there is one; a plain screen never reads it.
TEST_F(QtPathTest, AFineScreenTakesTheDoubledPicture) {
    const ProgramFolder program(folder);
    QImage doubled(8, 6, QImage::Format_RGB32);
    doubled.fill(Qt::green);
    doubled.save(QString::fromStdString((dir / "made.png").string()));
    std::filesystem::rename(dir / "made.png", folder / "skin" / "face@2x.png");
    struct Case {
        qreal screenRatio;
        const char* name;
        QSize pixels;
        qreal pictureRatio;
    };
    const Case cases[] = {
        {1, "skin/face.png", QSize(4, 3), 1},   {1.25, "skin/face.png", QSize(4, 3), 1},
        {1.5, "skin/face.png", QSize(8, 6), 2}, {2, "skin/face.png", QSize(8, 6), 2},
        {2, "skin/a.png", QSize(4, 3), 1}, // no doubled drawing beside it
    };
    // `a.png` copies the plain picture's bytes and has no `@2x` file beside it, so even a ratio-2
    // screen gets it at ratio 1.
    test::writeBytes(folder / "skin" / "a.png", test::readBytes(folder / "skin" / "face.png"));
    for (const Case& c : cases) {
        const QPixmap picture = programPicture(program, c.name, c.screenRatio);
        EXPECT_EQ(picture.size(), c.pixels) << c.screenRatio << c.name;
        EXPECT_EQ(picture.devicePixelRatio(), c.pictureRatio) << c.screenRatio << c.name;
        // `fitPicture` keeps the device pixel ratio, so fitting to 2 by 2 gives 4 by 4 pixels for
        // a doubled picture and 2 by 2 for a plain one.
        EXPECT_EQ(fitPicture(picture, QSize(2, 2), Qt::IgnoreAspectRatio).size(),
                  QSize(2, 2) * c.pictureRatio);
    }
}

// The kept pointer follows a changed picture; without a picture, the system's hand serves.
TEST_F(QtPathTest, TheHandPointerFollowsItsPicture) {
    const ProgramFolder program(folder);
    const auto saveHand = [this](int width) {
        QImage hand(width, 3, QImage::Format_RGB32);
        hand.fill(Qt::white);
        hand.save(QString::fromStdString((dir / "made.bmp").string()));
        std::filesystem::rename(dir / "made.bmp", folder / "skin" / "hand.bmp");
    };
    saveHand(4);
    // The hot spot reads (5, 0) although the picture is only 4 wide.
    const QCursor first = programCursor(program);
    EXPECT_EQ(first.pixmap().width(), 4);
    EXPECT_EQ(first.hotSpot(), QPoint(5, 0));
    saveHand(8);
    EXPECT_EQ(programCursor(program).pixmap().width(), 8);
    std::filesystem::remove(folder / "skin" / "hand.bmp");
    // Once `hand.bmp` is gone, the cursor falls back to Qt's pointing hand shape.
    EXPECT_EQ(programCursor(program).shape(), Qt::PointingHandCursor);
}

TEST_F(QtPathTest, AFileNamedInGbkOpens) {
    // The bytes read back show that `qtPath` turns the GBK file name into a QString that `QFile`
    // can open.
    EXPECT_EQ(contents(qtPath(folder / kGbkName)), QByteArray("bytes"));
}

TEST_F(QtPathTest, AUtf8PathStaysAsItIs) {
    test::writeBytes(dir / "程序.ini", "x");
    // A path that is already UTF-8 comes back equal to a plain `fromStdString` of it and still
    // opens.
    EXPECT_EQ(qtPath(dir / "程序.ini"), QString::fromStdString((dir / "程序.ini").string()));
    EXPECT_EQ(contents(qtPath(dir / "程序.ini")), QByteArray("x"));
}

} // namespace
} // namespace qc
