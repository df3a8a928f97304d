#pragma once
// Qt's own texts (the file dialog's labels and buttons, standard buttons) in Simplified Chinese,
// like every other text of the program.
class QCoreApplication;

namespace qc {

// True when Qt's Chinese texts were found and installed; without them Qt speaks English.
bool installChineseQtTexts(QCoreApplication& app);

} // namespace qc
