#pragma once
// A tooltip that shows a student's or a file's text as written: a tooltip takes text that looks
// like markup for markup, so the text goes in escaped, its line breaks kept.
#include <QString>

namespace qc {

QString plainTip(const QString& text);

} // namespace qc
