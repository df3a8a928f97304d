/*
 * Keeps page 1's entries and builds a PlanWizard from them for page 2. It then turns a finished
 * plan into a message and a stored plan. Every user-facing text goes through the prompter as an Ok
 * box.
 */
#include "plan/plan_wizard_editor.h"

#include "chrome/titles.h"

namespace qc {

PlanWizardEditor::PlanWizardEditor(const DateTime& today, std::filesystem::path okIni, Prompter& prompter)
    : m_okIni(std::move(okIni)), m_prompter(prompter), m_start(dateOnly(today)), m_end(dateOnly(today)) {}

std::vector<int> PlanWizardEditor::restWeekdays() const {
    std::vector<int> days;
    // Weekdays are listed in ascending order from 1 to 7.
    for (int weekday = 1; weekday <= 7; ++weekday) {
        if (restDay(weekday))
            days.push_back(weekday);
    }
    return days;
}

void PlanWizardEditor::tell(const std::string& message, MessageIcon icon) {
    m_prompter.ask(message, kNoticeTitle, icon, MessageButtons::Ok);
}

bool PlanWizardEditor::next() {
    // Each press builds a new wizard from the current page-1 entries. If the wizard is too short,
    // it is dropped again, so wizard() stays null and page 1 stays in view.
    m_wizard = std::make_unique<PlanWizard>(m_start, m_end, restWeekdays(), m_rowCount);
    if (!m_wizard->tooShort())
        return true;
    tell(std::string(kTooShortMessage), MessageIcon::None);
    m_wizard.reset();
    return false;
}

bool PlanWizardEditor::save() {
    if (!m_wizard)
        return false;
    const auto plan = m_wizard->plan();
    if (const auto* refused = std::get_if<SaveRefused>(&plan)) {
        tell(refusalMessage(*refused), MessageIcon::Warning);
        return false;
    }
    const NewPlan& newPlan = std::get<NewPlan>(plan);
    // The summary comes before the store attempt. A failed store keeps m_wizard, so page 2's rows
    // survive for another try.
    tell(m_wizard->saveMessage(newPlan), MessageIcon::None);
    if (savePlan(m_okIni, newPlan))
        return true;
    tell(cannotSaveMessage(m_okIni), MessageIcon::Critical);
    return false;
}

} // namespace qc
