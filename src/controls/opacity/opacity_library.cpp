/*
 * Makes a TransparentPanel only when the requested class identifier, parsed as a UUID, equals the
 * panel's; any other identifier gets null.
 */
#include "controls/opacity/opacity_library.h"

#include "controls/opacity/transparent_panel.h"

#include <QUuid>

namespace qc {

QWidget* OpacityLibrary::createControl(const QString& classId, QWidget* parent) {
    if (QUuid::fromString(classId) !=
        QUuid::fromString(QStringLiteral("98B2FD55-8606-11D6-ACE3-BFB3CD9E5708")))
        return nullptr;
    return new TransparentPanel(parent);
}

} // namespace qc
