/*
 * Loads the designer plugin library from the designer folder under QC_DIST_DIR with QPluginLoader,
 * casts it to a custom widget collection and checks what Designer would offer. There must be
 * exactly two controls in a fixed order, each with a 16×15 icon, DOM XML that names it, and a
 * widget of the named class.
 */
#include "support/qt_print.h"

#include <QPluginLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <gtest/gtest.h>

#include <filesystem>

namespace qc {
namespace {

// Qt Designer loads the collection from its plugin folder and offers what it lists.
TEST(DesignerCollection, OffersBothControlsWithTheirToolboxPictures) {
    const QString path =
        qEnvironmentVariable("QC_DIST_DIR") + QStringLiteral("/designer/libqingchuang_controls.so");
    // When the library file is absent the test is skipped rather than failed, since such a build
    // has no plugin to load.
    if (!std::filesystem::exists(path.toStdString()))
        GTEST_SKIP() << "built without Qt's designer development files";
    QPluginLoader loader(path);
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    // A null cast means the library did not load or is not a collection, and the loader's error
    // text is printed with the failure.
    ASSERT_NE(collection, nullptr) << loader.errorString().toStdString();
    const QList<QDesignerCustomWidgetInterface*> controls = collection->customWidgets();
    ASSERT_EQ(controls.size(), 2);
    const char* const names[] = {"qc::TransparentPanel", "qc::HoverButton"};
    QWidget form;
    for (int i = 0; i < 2; ++i) {
        QDesignerCustomWidgetInterface* control = controls[i];
        EXPECT_EQ(control->name(), QString::fromLatin1(names[i]));
        // QList::value(0) gives an invalid QSize when the icon has no sizes, so an empty icon
        // fails this comparison without indexing past the end.
        EXPECT_EQ(control->icon().availableSizes().value(0), QSize(16, 15)) << names[i];
        EXPECT_TRUE(control->domXml().contains(control->name()));
        QWidget* widget = control->createWidget(&form);
        ASSERT_NE(widget, nullptr);
        EXPECT_STREQ(widget->metaObject()->className(), names[i]);
    }
}

} // namespace
} // namespace qc
