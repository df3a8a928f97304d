/*
 * Finds a control library whose plugin metadata lists a class identifier, creates the control
 * through it, and loads its stored properties. The library files of a folder are scanned in sorted
 * order, and their metadata is checked before any instance is requested. The first library that
 * both lists the class and returns a widget wins. placePanelControl uses this to place the
 * transparent panel on the main window.
 */
#include "controls/ui/control_host.h"

#include "chrome/ui/look.h"
#include "chrome/ui/plugin_file.h"
#include "controls/control_library.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QUuid>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace qc {

namespace {

// Read from the file without loading it, so a library of other classes is never loaded.
bool listsClass(const QJsonObject& metaData, const QUuid& classId) {
    // Files built for another plugin interface are rejected before their class list is read.
    if (metaData.value(QStringLiteral("IID")).toString() != QStringLiteral(QC_CONTROL_LIBRARY_IID))
        return false;
    const QJsonArray classes =
        metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("classes")).toArray();
    for (const QJsonValue& entry : classes)
        if (QUuid::fromString(entry.toObject().value(QStringLiteral("id")).toString()) == classId)
            return true;
    return false;
}

// The folder's libraries by name, taken as bytes: the folder's name may be GBK.
std::vector<std::filesystem::path> librariesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // The error_code overloads turn an unreadable or missing folder into an empty list instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && QLibrary::isLibrary(QFile::decodeName(
                                                QByteArray::fromStdString(entry.path().filename().native()))))
            files.push_back(entry.path());
    // Sorting makes the first matching library the same on every run, whatever order the directory
    // lists them in.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

QWidget* placeControl(const QString& folder, const QString& classId, const PropertyStore& stored,
                      QWidget* parent) {
    const QUuid wanted = QUuid::fromString(classId);
    for (const std::filesystem::path& file : librariesIn(QFile::encodeName(folder).toStdString())) {
        PluginFile plugin(file);
        if (!listsClass(plugin.metaData(), wanted))
            continue;
        auto* library = qobject_cast<ControlLibrary*>(plugin.instance());
        QWidget* control = library ? library->createControl(classId, parent) : nullptr;
        // A library that lists the class but cannot be instantiated, or that returns null, is
        // skipped and the next file is tried.
        if (!control)
            continue;
        // Controls without the persistence interface are returned as created, and the stored
        // properties are ignored for them.
        if (auto* persistent = qobject_cast<PersistentControl*>(control))
            persistent->ReadProperties(stored);
        return control;
    }
    return nullptr;
}

QWidget* placePanelControl(const ProgramFolder& folder, QWidget* form) {
    PropertyStore stored;
    // Only the font is stored, so ReadProperties takes the default for every other property.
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
