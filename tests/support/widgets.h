#pragma once
// A window's widgets by their objectName, and clicks on them; a missing one fails the test, naming
// what was looked for.
#include <QList>
#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace qc::test {

template <typename T = QWidget>
T* findWidget(const QObject& root, const QString& name,
              Qt::FindChildOptions options = Qt::FindChildrenRecursively) {
    auto* found = root.findChild<T*>(name, options);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

template <typename T = QWidget>
T* findWidget(const QObject& root, const char* name,
              Qt::FindChildOptions options = Qt::FindChildrenRecursively) {
    return findWidget<T>(root, QString::fromUtf8(name), options);
}

// The first widget of its kind, for the parts a window leaves unnamed (its menu, a compound
// widget's own view).
template <typename T> T* findWidget(const QObject& root) {
    auto* found = root.findChild<T*>();
    EXPECT_NE(found, nullptr) << T::staticMetaObject.className();
    return found;
}

// For a widget that must be absent: no failure when it is.
template <typename T = QWidget> bool hasWidget(const QObject& root, const char* name) {
    return root.findChild<T*>(QString::fromUtf8(name)) != nullptr;
}

template <typename T = QWidget>
QList<T*> allWidgets(const QObject& root, Qt::FindChildOptions options = Qt::FindChildrenRecursively) {
    return root.findChildren<T*>(QString(), options);
}

inline void click(const QObject& root, const QString& name, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(findWidget(root, name), button);
}

inline void click(const QObject& root, const char* name, Qt::MouseButton button = Qt::LeftButton) {
    click(root, QString::fromUtf8(name), button);
}

} // namespace qc::test
