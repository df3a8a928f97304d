#pragma once
// A list one can only pick from, as a screen reader meets it. On this desktop a reader takes a
// list's name for its value, leaves out a labelled list's value, and ignores the changes of the list
// that holds the focus: a picked list is named by its caption and its value together, and a change
// made while it holds the focus is announced.
class QComboBox;

namespace qc {

// The caption is the list's accessible name, else the label whose buddy it is.
void speakPicks(QComboBox* box);

} // namespace qc
