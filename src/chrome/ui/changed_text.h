#pragma once
// A left-aligned line whose text changes each second (the study strip) is drawn again only from its
// first changed character to the end of what either text covered: most of what a tick would
// otherwise send to the display.
#include <QLineEdit>
#include <QRect>
#include <QString>

namespace qc {

// Sets the text without drawing and returns the part of the box to draw again: the whole box when
// the line scrolled or the change reaches its edges.
QRect setTextKeepingUnchanged(QLineEdit* box, const QString& text);

} // namespace qc
