#pragma once
// The label in front of a detailed row's value. Which label a row shows depends on the operation
// that last set it, down to the blanks, so each operation has its own rule.
#include <string>

namespace qc::rowlabels {

enum class RowList { Sound, Text }; // List1, List2

// Filling at start, clearing a "默认" box, the sound kind's "默认" box: "上第 3 节课提示：".
std::string plainLabel(int row);
// Typing in the entry box, the text kind's "默认" box: "上第 3 节课提示： ".
std::string typingLabel(int row);
// A click on a row: the typing label, except on row 7.
std::string clickLabel(RowList list, int row);
// The browse button, by the row's check state: "上第3节课： " or "上第3节课 ".
std::string browseLabel(int row, bool checked);

// The value of a row: what follows its label, without leading blanks.
std::string rowValue(const std::string& rowText, const std::string& label);

} // namespace qc::rowlabels
