#pragma once
// Types a text key by key, a Chinese character or one beyond 16 bits included (QTest::keyClicks
// takes ASCII only).
#include <QString>
#include <QTest>

namespace qc::test {

inline void typeText(QWidget* widget, const QString& text) {
    for (char32_t c : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
}

} // namespace qc::test
