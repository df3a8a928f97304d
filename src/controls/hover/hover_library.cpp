/*
 * Makes the hover button for its one class identifier.
 */
#include "controls/hover/hover_library.h"

#include "controls/hover/hover_button.h"

#include <QUuid>

namespace qc {

QWidget* HoverLibrary::createControl(const QString& classId, QWidget* parent) {
    // The identifiers are compared after parsing, not as text.
    if (QUuid::fromString(classId) !=
        QUuid::fromString(QStringLiteral("04ED01C6-4CDE-11D6-ACC7-AD4572E34B08")))
        return nullptr;
    return new HoverButton(parent);
}

} // namespace qc
