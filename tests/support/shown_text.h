#pragma once
// What a label or a tooltip puts on screen of its text: Qt reads text that looks like markup as
// markup unless told it is plain.
#include <QLabel>
#include <QString>
#include <QTextDocument>

namespace qc::test {

inline QString shownText(const QString& text, Qt::TextFormat format = Qt::AutoText) {
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument page;
    page.setHtml(text);
    return page.toPlainText();
}

inline QString shownText(const QLabel* label) {
    return shownText(label->text(), label->textFormat());
}

} // namespace qc::test
