#include "chrome/ui/changed_text.h"

#include <QFontMetrics>

#include <algorithm>

namespace qc {
namespace {

int cursorX(QLineEdit* box, qsizetype at) {
    box->setCursorPosition(static_cast<int>(at));
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
}

} // namespace

QRect setTextKeepingUnchanged(QLineEdit* box, const QString& text) {
    const QString before = box->text();
    qsizetype same = 0;
    while (same < before.size() && same < text.size() && before[same] == text[same])
        ++same;
    // Ink may reach past a character's advance (the last stroke of 秒 in the Song face does, by a
    // few pixels; the font's metrics do not say so): half a line's height covers any face.
    const int reach = box->fontMetrics().height() / 2;
    box->setAttribute(Qt::WA_UpdatesDisabled, true);
    const int from = cursorX(box, same) - reach;
    const int oldEnd = cursorX(box, before.size());
    box->setText(text);
    const int to = std::max(oldEnd, cursorX(box, text.size())) + reach;
    box->setAttribute(Qt::WA_UpdatesDisabled, false);
    if (to >= box->contentsRect().right() || from < 0)
        return box->rect(); // scrolled, or the change reaches an edge
    return QRect(from, 0, to - from, box->height());
}

} // namespace qc
