/*
 * Builds the label shown before a detailed row's value from the row's lesson number and whether it
 * starts or ends a lesson, with the blanks differing by operation; rowValue takes a label back off
 * a row's text.
 */
#include "bells/row_labels.h"

#include "bells/bell_keys.h"

namespace qc::rowlabels {

namespace {

constexpr int kLastStartRow = bellkeys::kDetailedLessons - 1; // row 7, the start of lesson 8
using bellkeys::kDayEndRow;

std::string lesson(int row) {
    return std::to_string(bellkeys::rowLesson(row));
}

std::string prefix(int row) {
    return bellkeys::isStartRow(row) ? "上第" : "下第";
}

} // namespace

std::string plainLabel(int row) {
    if (row == kDayEndRow)
        return "放学提示： ";
    return prefix(row) + " " + lesson(row) + " 节课提示：";
}

std::string typingLabel(int row) {
    return row == kDayEndRow ? plainLabel(row) : plainLabel(row) + " ";
}

std::string clickLabel(RowList list, int row) {
    if (row != kLastStartRow)
        return typingLabel(row);
    // Only row 7 depends on the list: the sound list gets the plain label, and the text list gets
    // one with no blanks around the 8.
    return list == RowList::Sound ? plainLabel(row) : "上第8节课提示：";
}

std::string browseLabel(int row, bool checked) {
    const std::string name = prefix(row) + lesson(row) + "节课";
    if (!checked)
        return name + " ";
    return row == kLastStartRow || row == kDayEndRow ? name + "：" : name + "： ";
}

std::string rowValue(const std::string& rowText, const std::string& label) {
    // Skips the label by its length, then any blanks, so a row holding only its label gives an
    // empty value.
    const auto start = rowText.find_first_not_of(' ', label.size());
    return start == std::string::npos ? std::string() : rowText.substr(start);
}

} // namespace qc::rowlabels
