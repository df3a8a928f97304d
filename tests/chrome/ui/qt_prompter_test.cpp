#include "chrome/ui/qt_prompter.h"
#include "support/temp_folder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace qc {
namespace {

namespace fs = std::filesystem;

// Opens the dialog from `startFolder` and returns the folder it shows; then the user browses to
// `choose` and takes it, or cancels.
std::string visit(QtPrompter& dialg, const fs::path& startFolder,
                  const std::optional<fs::path>& choose = {}) {
    std::string shown;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            shown = dialog->directory().absolutePath().toStdString();
            if (!choose) {
                dialog->reject();
                continue;
            }
            dialog->setDirectory(QString::fromStdString(choose->parent_path().string()));
            dialog->selectFile(QString::fromStdString(choose->filename().string()));
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it
        }
    });
    const auto chosen = dialg.openFile("打开", "所有文件 (*)", startFolder.string());
    EXPECT_EQ(chosen, choose ? std::optional(choose->string()) : std::nullopt);
    return shown;
}

TEST(QtPrompter, EachCallerComesBackToItsOwnFolder) {
    test::TempFolder dir;
    const fs::path music = dir / "Music", program = dir / "program", sounds = dir / "sounds";
    for (const auto& folder : {music, program, sounds})
        fs::create_directories(folder);
    test::writeBytes(sounds / "bell.wav", "RIFF");
    QtPrompter dialg;

    EXPECT_EQ(visit(dialg, music), music.string());                          // the media panel
    EXPECT_EQ(visit(dialg, program, sounds / "bell.wav"), program.string()); // the bell window
    EXPECT_EQ(visit(dialg, music), music.string());    // not where the bell window left it
    EXPECT_EQ(visit(dialg, program), sounds.string()); // the bell window's own last place
    EXPECT_EQ(visit(dialg, dir / "gone"), QDir::homePath().toStdString());
}

} // namespace
} // namespace qc
