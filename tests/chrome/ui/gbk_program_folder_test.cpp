// A program folder named in GBK (an archive unpacked as it came from Windows): the plugins of the
// folder load and a bell from it plays.
#include "chrome/ui/media_player.h"
#include "chrome/ui/player_backend.h"
#include "chrome/ui/qt_path.h"
#include "controls/control_library.h"
#include "controls/ui/control_host.h"
#include "support/temp_folder.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace qc {
namespace {

constexpr int kDeadlineMs = 20000;
// The hover button of Quorlin1.so.
const char* const kHoverClassId = "04ED01C6-4CDE-11D6-ACC7-AD4572E34B08";

class GbkProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(program);
        const std::filesystem::path dist = qEnvironmentVariable("QC_DIST_DIR").toStdString();
        for (const char* file : {"players.so", "opacity.so", "Quorlin1.so", "shangke.wav"})
            std::filesystem::copy_file(dist / file, program / file);
    }

    test::TempFolder dir;
    const std::filesystem::path program = dir / "\xc9\xcf\xbf\xce"; // "上课" in GBK, not UTF-8
};

TEST_F(GbkProgramFolderTest, ThePlayerPluginLoadsAndABellPlays) {
    ASSERT_NE(playerBackends(program), nullptr);
    QtMediaPlayer player{ProgramFolder(program)};
    QSignalSpy opened(&player, &EventPlayer::streamOpened);
    QSignalSpy failed(&player, &EventPlayer::failed);
    player.play((program / "shangke.wav").string());
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened.count() + failed.count() > 0; }, kDeadlineMs));
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(opened.count(), 1);
    player.stop();
}

TEST_F(GbkProgramFolderTest, TheControlLibrariesLoad) {
    QWidget form;
    for (const char* classId : {kPanelClassId, kHoverClassId})
        EXPECT_NE(placeControl(qtPath(program), QString::fromLatin1(classId), PropertyStore(), &form),
                  nullptr)
            << classId;
}

} // namespace
} // namespace qc
