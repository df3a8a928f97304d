#pragma once
// What the bell settings window edits, without the window: the mode and kind, the three simple
// values, the two detailed lists with their current rows and entry boxes, and the operations the
// window's controls stand for. The window renders this state and forwards its events.
#include "bells/bell_store.h"
#include "bells/row_labels.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace qc {

// A detailed row: the label its last operation gave it (blanks included), its value, its check.
struct EditorRow {
    std::string label;
    std::string value;
    bool checked = false;

    std::string text() const { return label + value; }
};

class BellSettingsEditor {
public:
    using RowList = rowlabels::RowList;
    using Rows = std::array<EditorRow, bellkeys::kDetailedRows>;

    // Simple mode, sound kind, the simple defaults of the sound kind, plain unchecked rows.
    explicit BellSettingsEditor(ProgramFolder folder);

    BellMode mode() const { return m_mode; }
    BellKind kind() const { return m_kind; }
    const std::array<std::string, 3>& simpleValues() const { return m_simple; }
    bool simpleDefault(BellKind kind) const { return m_simpleDefault[index(kind)]; }
    const Rows& rows(RowList list) const { return m_lists[index(list)].rows; }
    std::optional<int> currentRow(RowList list) const { return m_lists[index(list)].current; }
    const std::string& entry(RowList list) const { return m_lists[index(list)].entry; }
    bool detailedDefault(RowList list) const { return m_lists[index(list)].defaultChecked; }
    // The list shown in detailed mode: List1 for sounds, List2 for texts.
    RowList shownList() const { return m_kind == BellKind::Sound ? RowList::Sound : RowList::Text; }

    void chooseMode(BellMode mode) { m_mode = mode; }
    void chooseKind(BellKind kind);
    // A "默认" box of the simple strip: checked fills the three values with the kind's defaults,
    // unchecked empties them.
    void setSimpleDefault(BellKind kind, bool checked);
    void editSimple(std::size_t box, std::string text);
    void selectRow(RowList list, std::optional<int> row);
    void setRowChecked(RowList list, int row, bool checked);
    // A click on a row makes it current and labels it (the text list only while it is checked and
    // its "默认" box is not) with the entry box's text as the value.
    void clickRow(RowList list, int row);
    // The entry box's text, whoever changed it; a click on a row takes it.
    void setEntry(RowList list, std::string text) { this->list(list).entry = std::move(text); }
    // Typing in an entry box also writes the text into the current row when that row is checked.
    void typeEntry(RowList list, std::string text);
    // A sound file chosen with "浏览……" goes into the current row of List1; returns the message
    // that reports it, or nothing when no row is current.
    std::optional<std::string> browseRow(const std::string& file);
    // A "默认" box of the detailed strip: checked fills its list with checked default rows, unchecked
    // with plain unchecked empty rows; either way no row stays current.
    void setDetailedDefault(RowList list, bool checked);

    // What confirming stores.
    BellSettings settings() const;
    // "确定": stores settings(); the message to show when a file could not be written.
    std::optional<std::string> confirm() const;

private:
    struct DetailedList {
        Rows rows;
        std::optional<int> current;
        std::string entry;
        bool defaultChecked = false;
    };

    static std::size_t index(BellKind kind) { return kind == BellKind::Sound ? 0 : 1; }
    static std::size_t index(RowList list) { return list == RowList::Sound ? 0 : 1; }
    DetailedList& list(RowList list) { return m_lists[index(list)]; }
    // InitSet: the three simple values of a kind.
    void InitSet(BellKind kind) { m_simple = simpleDefaults(m_folder, kind); }
    // The rows of the shown list as stored: an unchecked row by its default value.
    std::array<std::string, bellkeys::kDetailedRows> BellKeTang() const;

    ProgramFolder m_folder;
    BellMode m_mode = BellMode::Simple;
    BellKind m_kind = BellKind::Sound;
    std::array<std::string, 3> m_simple;
    std::array<bool, 2> m_simpleDefault{true, true};
    std::array<DetailedList, 2> m_lists;
};

} // namespace qc
