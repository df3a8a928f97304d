#pragma once
// What the plan wizard Dialog5 edits, without the window: page 1's dates, rest weekdays and number
// of subjects, page 2's PlanWizard once "下一步" built it, and storing the plan. The window renders
// this state and forwards each click and choice.
#include "chrome/seams.h"
#include "plan/plan_wizard.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

namespace qc {

class PlanWizardEditor {
public:
    static constexpr int kFirstRowCount = 4; // the number of subjects offered at first

    // Both dates on `today`, no rest weekday; the messages go to `prompter`.
    PlanWizardEditor(const DateTime& today, std::filesystem::path okIni, Prompter& prompter);

    const DateTime& start() const { return m_start; }
    const DateTime& end() const { return m_end; }
    bool restDay(int weekday) const { return m_rest.at(static_cast<std::size_t>(weekday - 1)); }
    int rowCount() const { return m_rowCount; }
    // Page 2's state; nothing while page 1 is shown.
    PlanWizard* wizard() const { return m_wizard.get(); }

    void setStart(const DateTime& day) { m_start = day; }
    void setEnd(const DateTime& day) { m_end = day; }
    // `weekday` 1 Monday ... 7 Sunday.
    void setRestDay(int weekday, bool rest) { m_rest.at(static_cast<std::size_t>(weekday - 1)) = rest; }
    void setRowCount(int rows) { m_rowCount = rows; }

    // "下一步": page 2 with a row per subject; false, with page 1 kept and the user told, when
    // the days cannot hold the subjects.
    bool next();
    // "<< 上一步".
    void back() { m_wizard.reset(); }
    // " 好啦！": the summary, then the plan stored; true when it was, so the wizard closes. A
    // refused or unstored plan is told and keeps every entry.
    [[nodiscard]] bool save();

private:
    std::vector<int> restWeekdays() const;
    void tell(const std::string& message, MessageIcon icon);

    std::filesystem::path m_okIni;
    Prompter& m_prompter;
    DateTime m_start;
    DateTime m_end;
    std::array<bool, 7> m_rest{};
    int m_rowCount = kFirstRowCount;
    std::unique_ptr<PlanWizard> m_wizard;
};

} // namespace qc
