#include "controls/ui/control_host.h"

#include "chrome/ui/look.h"
#include "controls/control_library.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QUuid>
#include <QWidget>

namespace qc {

namespace {

// Read from the file without loading it, so a library of other classes is never loaded.
bool listsClass(const QJsonObject& metaData, const QUuid& classId) {
    if (metaData.value(QStringLiteral("IID")).toString() != QStringLiteral(QC_CONTROL_LIBRARY_IID))
        return false;
    const QJsonArray classes =
        metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("classes")).toArray();
    for (const QJsonValue& entry : classes)
        if (QUuid::fromString(entry.toObject().value(QStringLiteral("id")).toString()) == classId)
            return true;
    return false;
}

} // namespace

QWidget* placeControl(const QString& folder, const QString& classId, const PropertyStore& stored,
                      QWidget* parent) {
    const QUuid wanted = QUuid::fromString(classId);
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        if (!QLibrary::isLibrary(file.fileName()))
            continue;
        QPluginLoader loader(file.absoluteFilePath());
        if (!listsClass(loader.metaData(), wanted))
            continue;
        auto* library = qobject_cast<ControlLibrary*>(loader.instance());
        QWidget* control = library ? library->createControl(classId, parent) : nullptr;
        if (!control)
            continue;
        if (auto* persistent = qobject_cast<PersistentControl*>(control))
            persistent->ReadProperties(stored);
        return control;
    }
    return nullptr;
}

QWidget* placePanelControl(const ProgramFolder& folder, QWidget* form) {
    PropertyStore stored;
    stored.write(QStringLiteral("Font"), songFont(9), QVariant());
    QWidget* panel = placeControl(programFile(folder, ""), QString::fromLatin1(kPanelClassId), stored, form);
    if (!panel)
        return nullptr;
    panel->setObjectName(QStringLiteral("UserControl11"));
    panel->setGeometry(twRect(1140, 460, 2805, 765));
    panel->show();
    return panel;
}

} // namespace qc
