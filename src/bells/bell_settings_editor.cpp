/*
 * Keeps the bell window's state and turns its control events into edits of that state. The
 * constructor loads the sound kind's simple defaults and leaves both detailed lists plain and
 * unchecked. Clicks, typing and browsing write a label and value into the current row of a list.
 * settings() gathers what is to be stored, with detailed rows only in detailed mode. confirm()
 * saves it and turns a failed write into a message.
 */
#include "bells/bell_settings_editor.h"

#include "chrome/titles.h"

#include <utility>

namespace qc {

namespace {

using RowList = rowlabels::RowList;

// Builds all 16 rows from a label function and an optional value function; without the latter
// every value is empty.
BellSettingsEditor::Rows filledRows(bool checked, std::string (*label)(int),
                                    std::string (*value)(const ProgramFolder&, int),
                                    const ProgramFolder& folder) {
    BellSettingsEditor::Rows rows;
    for (int row = 0; row < bellkeys::kDetailedRows; ++row)
        rows[row] = {label(row), value ? value(folder, row) : std::string(), checked};
    return rows;
}

std::string detailedText(const ProgramFolder&, int row) {
    return detailedBoxText(row);
}

} // namespace

BellSettingsEditor::BellSettingsEditor(ProgramFolder folder) : m_folder(std::move(folder)) {
    InitSet(BellKind::Sound);
    setDetailedDefault(RowList::Sound, false);
    setDetailedDefault(RowList::Text, false);
}

void BellSettingsEditor::chooseKind(BellKind kind) {
    m_kind = kind;
    // Switching kind re-applies that kind's own "默认" box, so the three simple values are refilled
    // or emptied to match it.
    setSimpleDefault(kind, simpleDefault(kind));
}

void BellSettingsEditor::setSimpleDefault(BellKind kind, bool checked) {
    m_simpleDefault[index(kind)] = checked;
    // Unchecking empties all three values whatever the kind.
    if (checked)
        InitSet(kind);
    else
        m_simple = {};
}

void BellSettingsEditor::editSimple(std::size_t box, std::string text) {
    // A box index of 3 or more is ignored.
    if (box < m_simple.size())
        m_simple[box] = std::move(text);
}

void BellSettingsEditor::selectRow(RowList which, std::optional<int> row) {
    list(which).current = row;
}

void BellSettingsEditor::setRowChecked(RowList which, int row, bool checked) {
    // at() throws on a row outside 0 … 15.
    list(which).rows.at(row).checked = checked;
}

void BellSettingsEditor::clickRow(RowList which, int row) {
    DetailedList& detailed = list(which);
    detailed.current = row;
    EditorRow& clicked = detailed.rows.at(row);
    // In the text list, a click only moves the current row unless the row is checked and the
    // list's "默认" box is not. The sound list always relabels.
    if (which == RowList::Text && (!clicked.checked || detailed.defaultChecked))
        return;
    clicked.label = rowlabels::clickLabel(which, row);
    clicked.value = detailed.entry;
}

void BellSettingsEditor::typeEntry(RowList which, std::string text) {
    DetailedList& detailed = list(which);
    detailed.entry = std::move(text);
    // Without a current row, or with an unchecked one, only the entry text is kept.
    if (!detailed.current || !detailed.rows[*detailed.current].checked)
        return;
    EditorRow& row = detailed.rows[*detailed.current];
    row.label = rowlabels::typingLabel(*detailed.current);
    row.value = detailed.entry;
}

std::optional<std::string> BellSettingsEditor::browseRow(const std::string& file) {
    DetailedList& sounds = list(RowList::Sound);
    if (!sounds.current)
        return std::nullopt;
    EditorRow& row = sounds.rows[*sounds.current];
    // The label depends on whether the row is checked. The returned message is that label followed
    // by the path.
    row.label = rowlabels::browseLabel(*sounds.current, row.checked);
    row.value = file;
    return row.label + file;
}

void BellSettingsEditor::setDetailedDefault(RowList which, bool checked) {
    DetailedList& detailed = list(which);
    detailed.defaultChecked = checked;
    // The rows are replaced, so any current index would point at a row the user never chose.
    detailed.current.reset();
    if (!checked)
        detailed.rows = filledRows(false, rowlabels::plainLabel, nullptr, m_folder);
    else if (which == RowList::Sound)
        detailed.rows = filledRows(true, rowlabels::plainLabel, defaultSoundPath, m_folder);
    else
        detailed.rows = filledRows(true, rowlabels::typingLabel, detailedText, m_folder);
}

std::array<std::string, bellkeys::kDetailedRows> BellSettingsEditor::BellKeTang() const {
    std::array<std::string, bellkeys::kDetailedRows> values;
    const Rows& shown = rows(shownList());
    for (int row = 0; row < bellkeys::kDetailedRows; ++row) {
        const EditorRow& r = shown[row];
        values[row] =
            r.checked ? rowlabels::rowValue(r.text(), r.label) : uncheckedRowValue(m_folder, m_kind, row);
    }
    return values;
}

BellSettings BellSettingsEditor::settings() const {
    BellSettings settings{m_mode, m_kind, m_simple, {}};
    // Outside detailed mode the rows stay empty, and saveBellSettings leaves Bell.ini alone.
    if (m_mode == BellMode::Detailed)
        settings.rows = BellKeTang();
    return settings;
}

std::optional<std::string> BellSettingsEditor::confirm() const {
    if (const auto unstored = saveBellSettings(m_folder, settings()))
        return cannotSaveMessage(*unstored);
    return std::nullopt;
}

} // namespace qc
