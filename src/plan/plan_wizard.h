#pragma once
// The arithmetic of the plan wizard: the day budget, the pass counts that still fit, and the plan
// its rows make. The window shows this state and forwards the user's choices.
#include "plan/plan_store.h"
#include "settings/date_time.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qc {

inline constexpr int kMaxWizardChapters = 100; // chapter and pass boxes offer "1" to "100"
inline constexpr std::string_view kTooShortMessage = "对不起，您设的复习时间太少，无法复习这些科目！";
inline constexpr std::string_view kWarningText = "警告：您选择的复习遍数不能超出本次       计划有效天数。";

// Calendar days from start to end, both included, whichever comes first.
long long totalDays(const DateTime& start, const DateTime& end);
// Days from start up to end that fall on a rest weekday; none when start is after end.
long long restDays(const DateTime& start, const DateTime& end, const std::vector<int>& restWeekdays);
// The most passes of `chapters` chapters that fit into the days not used yet; 0 when none do.
long long largestPassCount(long long workDays, long long usedDays, long long chapters);

struct WizardRow {
    std::string name;
    long long chapters = 0;                    // 0 while none is chosen
    long long passes = 0;                      // 0 while none is chosen
    bool passEnabled = true;                   // the pass box takes choices
    long long passItems = kMaxWizardChapters;  // the pass box offers "1" to this
    std::optional<long long> acceptedPosition; // list position of the last pass count that fitted
};

// What the footer shows; it is left as it was when a pass choice is refused.
struct WizardFooter {
    long long usedDays = 0;
    long long leftDays = 0;
    bool saveEnabled = false;
};

enum class WarningChange { None, Flash, Show, Hide };

// The row whose chapter or pass count is still missing, or 0 when no row names a subject.
struct SaveRefused {
    int row = 0;
};
std::string refusalMessage(const SaveRefused& refused);

class PlanWizard {
public:
    PlanWizard(const DateTime& start, const DateTime& end, std::vector<int> restWeekdays, int rows);

    long long totalDays() const { return m_totalDays; }
    long long restDays() const { return m_restDays; }
    long long workDays() const { return m_workDays; }
    // Fewer work days than subjects: not one day per subject and pass.
    bool tooShort() const;

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    const WizardRow& row(int number) const { return m_rows.at(static_cast<std::size_t>(number - 1)); }
    const WizardFooter& footer() const { return m_footer; }

    void setName(int number, std::string name);
    WarningChange chooseChapters(int number, long long chapters);
    // `position` counts from 0: position 0 is one pass.
    WarningChange choosePasses(int number, long long position);

    std::variant<NewPlan, SaveRefused> plan() const;
    // The text of the message box shown before the plan is stored.
    std::string saveMessage(const NewPlan& plan) const;

private:
    WizardRow& rowAt(int number) { return m_rows.at(static_cast<std::size_t>(number - 1)); }
    long long usedByNamedRows() const;
    long long usedByChosenRows() const;
    WarningChange takePasses(int number, long long position, bool mayFallBack);
    void updateFooter();

    DateTime m_start;
    DateTime m_end;
    std::vector<int> m_restWeekdays;
    long long m_totalDays = 0;
    long long m_restDays = 0;
    long long m_workDays = 0;
    long long m_usedDays = 0;
    std::vector<WizardRow> m_rows;
    WizardFooter m_footer;
};

} // namespace qc
