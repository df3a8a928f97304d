// The spoken hours the build makes: every part-of-day file ends before its hour number starts.
#include "announce/hour_rules.h"
#include "support/temp_folder.h"

#include <QString>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

namespace qc {
namespace {

// Reads size bytes from at, least significant first. For example, bytes 0x10 0x27 with size 2 give
// 0x27, then 0x2710, which is 10000.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// The length of a PCM wave file in milliseconds, from its "fmt " and "data" chunks; -1 when unreadable.
long long waveMilliseconds(const std::filesystem::path& file) {
    const std::string bytes = test::readBytes(file);
    std::uint32_t byteRate = 0;
    // Chunks begin at byte 12, after the RIFF id, the RIFF size and "WAVE". Each chunk has an
    // 8-byte header of id and size.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = littleEndian(bytes, at + 4, 4);
        if (id == "fmt " && at + 16 <= bytes.size())
            byteRate = littleEndian(bytes, at + 16, 4);
        if (id == "data" && byteRate > 0)
            return static_cast<long long>(size) * 1000 / byteRate;
        // Chunks of odd size are followed by one pad byte.
        at += 8 + size + (size & 1);
    }
    return -1;
}

TEST(VoiceFiles, EachPartOfTheDayEndsBeforeItsNumber) {
    const std::filesystem::path voice = qEnvironmentVariable("QC_DIST_DIR").toStdString() + "/Voice";
    if (!std::filesystem::exists(voice / "AM.wav"))
        GTEST_SKIP() << "the build made no spoken hours (espeak-ng missing)";
    for (int hour = 0; hour < 24; ++hour) {
        const VoiceCue cue = VoiceTime(hour);
        const auto file = voice.parent_path() / cue.file;
        const long long length = waveMilliseconds(file);
        EXPECT_GT(length, 0) << file;
        // Each part-of-day file must end before cue.delayMs, so it finishes before the number is
        // played.
        EXPECT_LT(length, cue.delayMs) << file;
    }
    for (int number = 1; number <= 12; ++number)
        EXPECT_GT(waveMilliseconds(voice.parent_path() / hourSoundFile(number)), 0) << number;
}

} // namespace
} // namespace qc
