// The bell settings as the window edits them, without the window.
#include "bells/bell_settings_editor.h"

#include <gtest/gtest.h>

namespace qc {
namespace {

using RowList = BellSettingsEditor::RowList;

// simpleValues follow the chosen kind's own default box: Sound's is checked from the start and
// stays so, which is why returning to Sound brings its defaults back; editSimple changes one entry
// by index, and the change shows in settings().
TEST(BellSettingsEditor, SimpleDefaultsFollowTheKindAndItsBox) {
    const ProgramFolder folder("/p");
    BellSettingsEditor editor(folder);
    EXPECT_EQ(editor.simpleValues(), simpleDefaults(folder, BellKind::Sound));
    editor.setSimpleDefault(BellKind::Text, false);
    editor.chooseKind(BellKind::Text); // its box is cleared: the values go
    EXPECT_EQ(editor.simpleValues(), (std::array<std::string, 3>{}));
    editor.chooseKind(BellKind::Sound);
    EXPECT_EQ(editor.simpleValues(), simpleDefaults(folder, BellKind::Sound));
    editor.editSimple(1, "/my/bell.wav");
    EXPECT_EQ(editor.settings().simple[1], "/my/bell.wav");
}

TEST(BellSettingsEditor, ConfirmStoresCheckedRowsByValueAndTheOthersByDefault) {
    const ProgramFolder folder("/p");
    BellSettingsEditor editor(folder);
    editor.chooseMode(BellMode::Detailed);
    editor.chooseKind(BellKind::Text);
    editor.setRowChecked(RowList::Text, 2, true);
    // Clicking makes row 2 the current row, which is the row that typeEntry writes into.
    editor.clickRow(RowList::Text, 2);
    editor.typeEntry(RowList::Text, "  背单词");
    const auto rows = editor.settings().rows;
    EXPECT_EQ(rows[2], "背单词"); // the label's trailing blanks and the typed ones are not the value
    // Row 3 was never checked, so its stored value is uncheckedRowText(3) even though the kind is
    // Text.
    EXPECT_EQ(rows[3], uncheckedRowText(3));
    EXPECT_EQ(editor.rows(RowList::Text)[2].text(), "上第 3 节课提示：   背单词");
}

TEST(BellSettingsEditor, DetailedDefaultsFillTheListAndForgetTheCurrentRow) {
    const ProgramFolder folder("/p");
    BellSettingsEditor editor(folder);
    editor.clickRow(RowList::Sound, 4);
    // Filling the list with defaults ticks every row and drops the current row set by the click
    // above, so browseRow afterwards has no target.
    editor.setDetailedDefault(RowList::Sound, true);
    EXPECT_FALSE(editor.currentRow(RowList::Sound));
    EXPECT_FALSE(editor.browseRow("/s/a.wav")) << "no current row: nothing to browse into";
    for (int row = 0; row < bellkeys::kDetailedRows; ++row) {
        EXPECT_TRUE(editor.rows(RowList::Sound)[row].checked);
        EXPECT_EQ(editor.rows(RowList::Sound)[row].value, defaultSoundPath(folder, row));
    }
    // Clearing the box returns each row to its plain label, unchecked.
    editor.setDetailedDefault(RowList::Sound, false);
    EXPECT_EQ(editor.rows(RowList::Sound)[0].text(), "上第 1 节课提示：");
    EXPECT_FALSE(editor.rows(RowList::Sound)[0].checked);
}

} // namespace
} // namespace qc
