#pragma once
// The host side of the control libraries: a control made by its class identifier by whichever
// library in a folder lists that class, and the main window's one panel.
#include "chrome/program_folder.h"

#include <QString>

class QWidget;

namespace qc {

class PropertyStore;

// The transparent panel's class identifier; the hover button shares its programmatic name.
inline constexpr const char* kPanelClassId = "98B2FD55-8606-11D6-ACE3-BFB3CD9E5708";

// A control of class `classId`, read from `stored`, made by the first control library in `folder`
// whose metadata lists the class; nothing when none does or the library cannot be loaded.
QWidget* placeControl(const QString& folder, const QString& classId, const PropertyStore& stored,
                      QWidget* parent);

// UserControl11: the transparent panel on the main window, with the Song face and every other
// property at its default. A missing or broken library leaves the window without it.
QWidget* placePanelControl(const ProgramFolder& folder, QWidget* form);

} // namespace qc
