#pragma once
// A window's widget by its objectName; a missing one fails the test, naming what was looked for.
#include <QObject>
#include <QString>
#include <gtest/gtest.h>

namespace qc::test {

template <typename T = QWidget> T* findWidget(const QObject& root, const QString& name) {
    auto* found = root.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

template <typename T = QWidget> T* findWidget(const QObject& root, const char* name) {
    return findWidget<T>(root, QString::fromUtf8(name));
}

} // namespace qc::test
