/*
 * Tests reading pictures ahead: `readAhead` reads the listed program files into a store,
 * `takeReadAhead` hands each picture out once, and `readPicture` reads a path whether or not it
 * was read ahead. The fixture writes `face.bmp` into a temporary program folder and names it in
 * `kFace`.
 */
#include "chrome/ui/look.h"
#include "chrome/ui/read_ahead.h"
#include "support/temp_folder.h"

#include <QImage>
#include <gtest/gtest.h>

namespace qc {
namespace {

class ReadAheadTest : public ::testing::Test {
protected:
    QString path() const { return QString::fromStdString((dir / "face.bmp").string()); }
    // The picture is saved under another name and renamed over `face.bmp`, so the file is replaced
    // whole.
    void writeFace(int width) const {
        QImage face(width, 2, QImage::Format_RGB32);
        face.fill(Qt::darkRed);
        ASSERT_TRUE(face.save(QString::fromStdString((dir / "made.bmp").string())));
        std::filesystem::rename(dir / "made.bmp", dir / "face.bmp");
    }

    test::TempFolder dir;
    ProgramFolder folder{dir.path()};
    // The names are relative to the program folder, which resolves them to the same file that
    // `path()` names.
    static constexpr std::string_view kFace[] = {"face.bmp"};
};

TEST_F(ReadAheadTest, APictureReadAheadIsTakenOnce) {
    writeFace(3);
    readAhead(folder, kFace);
    EXPECT_EQ(takeReadAhead(path()).width(), 3);
    // A second take finds nothing, yet `readPicture` still gets width 3 from the disk.
    EXPECT_TRUE(takeReadAhead(path()).isNull());
    EXPECT_EQ(readPicture(path()).width(), 3);
}

// A file replaced after it was read ahead is read afresh; a missing one is no error.
TEST_F(ReadAheadTest, AChangedFileIsReadAfresh) {
    writeFace(3);
    readAhead(folder, kFace);
    writeFace(5);
    // The width of 5 shows that the copy read ahead at width 3 is not used once the file has
    // changed.
    EXPECT_EQ(readPicture(path()).width(), 5);
    std::filesystem::remove(dir / "face.bmp");
    // Reading ahead a missing file adds nothing to the store and reports no error.
    readAhead(folder, kFace);
    EXPECT_TRUE(takeReadAhead(path()).isNull());
}

} // namespace
} // namespace qc
