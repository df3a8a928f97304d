#pragma once
// The control library Quorlin1: makes the hover button for its class identifier.
#include "controls/control_library.h"

#include <QObject>

namespace qc {

class HoverLibrary : public QObject, public ControlLibrary {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QC_CONTROL_LIBRARY_IID FILE "Quorlin1.json")
    Q_INTERFACES(qc::ControlLibrary)
public:
    QWidget* createControl(const QString& classId, QWidget* parent) override;
};

} // namespace qc
