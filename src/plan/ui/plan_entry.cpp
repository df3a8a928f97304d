/*
 * Opens the plan chooser over parent and blocks until it closes, discarding its result.
 */
#include "plan/ui/plan_entry.h"

#include "plan/ui/plan_chooser_window.h"

namespace qc {

void openStudyPlan(const ProgramFolder& folder, const Clock& clock, Prompter& prompter, QWidget* parent) {
    PlanChooserWindow chooser(folder, clock, prompter, parent);
    chooser.exec();
}

} // namespace qc
