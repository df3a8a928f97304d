#pragma once
// The control library opacity: makes the transparent panel for its class identifier.
#include "controls/control_library.h"

#include <QObject>

namespace qc {

class OpacityLibrary : public QObject, public ControlLibrary {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QC_CONTROL_LIBRARY_IID FILE "opacity.json")
    Q_INTERFACES(qc::ControlLibrary)
public:
    QWidget* createControl(const QString& classId, QWidget* parent) override;
};

} // namespace qc
