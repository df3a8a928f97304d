#pragma once
// What the main window's "学习计划" opens: the plan chooser, modally.
#include "chrome/clock.h"
#include "chrome/program_folder.h"
#include "chrome/seams.h"

class QWidget;

namespace qc {

void openStudyPlan(const ProgramFolder& folder, const Clock& clock, Prompter& prompter, QWidget* parent);

} // namespace qc
