// The real player with the system's multimedia backend: its events come from the backend's own
// threads, so the test waits for them with a generous deadline.
#include "chrome/ui/media_player.h"
#include "support/temp_folder.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace qc {
namespace {

constexpr int kDeadlineMs = 20000;

void putLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A tenth of a second of silence, 8 kHz mono 16-bit.
std::string silentWave() {
    const std::uint32_t data = 1600;
    std::string bytes = "RIFF";
    putLittleEndian(bytes, 36 + data, 4);
    bytes += "WAVEfmt ";
    for (auto [value, size] :
         {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {8000u, 4}, {16000u, 4}, {2u, 2}, {16u, 2}})
        putLittleEndian(bytes, value, size);
    bytes += "data";
    putLittleEndian(bytes, data, 4);
    return bytes + std::string(data, '\0');
}

// Every play of a file the backend cannot decode fails once, and no stream opens for it: the same
// file played again (the backend reports nothing new for a source it already holds) and the two
// errors the backend raises for one bad file included.
TEST(QtMediaPlayer, EveryPlayOfABadFileFailsOnceAndOpensNoStream) {
    test::TempFolder dir;
    test::writeBytes(dir / "bad.wav", "RIFF\x24\x00\x00\x00WAVEfmt not a sound");
    test::writeBytes(dir / "good.wav", silentWave());
    QtMediaPlayer player{ProgramFolder(qEnvironmentVariable("QC_DIST_DIR").toStdString())};
    QSignalSpy opened(&player, &EventPlayer::streamOpened);
    QSignalSpy ended(&player, &EventPlayer::streamEnded);
    QSignalSpy failed(&player, &EventPlayer::failed);

    for (int play = 1; play <= 3; ++play) {
        player.play((dir / "bad.wav").string());
        EXPECT_TRUE(QTest::qWaitFor([&] { return failed.count() >= play; }, kDeadlineMs)) << play;
    }
    // A sound that plays to its end brings every event of the bad plays in before it.
    player.play((dir / "good.wav").string());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended.count() == 1; }, kDeadlineMs));
    EXPECT_EQ(failed.count(), 3);
    EXPECT_EQ(opened.count(), 1);
}

} // namespace
} // namespace qc
