/*
 * Sets the default locale to Chinese (China) and loads Qt's "qtbase" translation from Qt's
 * translations folder.
 */
#include "app/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qc {

bool installChineseQtTexts(QCoreApplication& app) {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto* texts = new QTranslator(&app);
    if (!texts->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The translator is owned by the application; one that failed to load is deleted and not
        // installed.
        delete texts;
        return false;
    }
    return QCoreApplication::installTranslator(texts);
}

} // namespace qc
