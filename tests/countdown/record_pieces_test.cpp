/*
 * Tests RecordPieces, which reads Record.dat in pieces of a requested size. For every sample file
 * and piece size, the lines of all pieces in order must equal the lines storedLines finds in the
 * whole file, and every piece must hold at least one line. Paths that are not regular files give
 * no piece at all.
 */
#include "countdown/record_pieces.h"

#include "settings/stored_lines.h"
#include "support/temp_folder.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qc {
namespace {

// Copies each line of a piece into a string of its own.
std::vector<std::string> linesOf(RecordLines& lines) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        out.emplace_back(lines[i]);
    return out;
}

// Read in pieces of any size, the lines are those of the whole file, and no piece cuts a line.
TEST(RecordPiecesTest, PiecesHoldTheFilesLinesInOrderEachWhole) {
    std::string many;
    // Lines with i divisible by 7 end in a bare LF and the others in CRLF; every hundredth line is
    // followed by an extra empty CRLF line.
    for (int i = 0; i < 3000; ++i)
        many += "line " + std::to_string(i) + (i % 7 ? "\r\n" : "\n") + (i % 100 ? "" : "\r\n");
    const std::string files[] = {"",
                                 "one",
                                 "one\r\n",
                                 "\r\n\r\n",
                                 "a\r\nb\r\nlast without end",
                                 std::string(10000, 'x') + "\r\nshort\r\n",
                                 many};
    for (const std::string& bytes : files)
        for (const std::size_t size : {1UL, 5UL, 4096UL, 65536UL}) {
            test::TempFolder dir;
            test::writeBytes(dir / "Record.dat", bytes);
            RecordPieces pieces(dir / "Record.dat");
            std::vector<std::string> read;
            while (auto piece = pieces.next(size)) {
                for (std::string& line : linesOf(*piece))
                    read.push_back(std::move(line));
                // next() returns nothing once the file is done, so an empty file yields no piece
                // and never an empty one.
                EXPECT_TRUE(piece->size() > 0);
            }
            std::vector<std::string> whole;
            for (std::string_view line : storedLines(bytes))
                whole.emplace_back(line);
            EXPECT_EQ(read, whole) << bytes.size() << " bytes in pieces of " << size;
        }
}

TEST(RecordPiecesTest, NothingThatIsNoRegularFileHasPieces) {
    test::TempFolder dir;
    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    // A missing path, a folder and a named pipe all give no piece on the first call.
    for (const char* name : {"missing", "folder", "pipe"})
        EXPECT_FALSE(RecordPieces(dir / name).next(4096)) << name;
}

} // namespace
} // namespace qc
