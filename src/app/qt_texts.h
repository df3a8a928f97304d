#pragma once
// Qt's own texts (the file dialog's labels and buttons, standard buttons) and the names of days
// and months in the calendars and date boxes in Simplified Chinese, like every other text of the
// program, whatever language the session is in.
class QCoreApplication;

namespace qc {

// True when Qt's Chinese texts were found and installed; without them Qt's own texts are English.
// The Chinese locale is set either way.
bool installChineseQtTexts(QCoreApplication& app);

} // namespace qc
