#pragma once
// StudyPlan, "学习设定": takes up a day without Start. "继续学习" continues the day stored in ok.ini
// where the clock says it is; "载入学习" runs a day begun before the program was opened, from a
// moment today or yesterday. Built at the first opening and afterwards only hidden.
#include "chrome/seams.h"
#include "chrome/ui/skinned_window.h"

#include <array>
#include <optional>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace qc {

// Not included: moc cannot read the C++20 library headers the time types pull in.
class Clock;
class LessonEngine;
struct DateTime;

// IsTimeError: the message for a load time that cannot be taken, or nothing.
std::optional<std::string> loadTimeError(int hours, int minutes, int seconds, bool today,
                                         const DateTime& now);

class StudyPlan : public SkinnedWindow {
    Q_OBJECT
public:
    StudyPlan(const ProgramFolder& folder, const Clock& clock, LessonEngine& engine, Prompter& prompter,
              QWidget* parent = nullptr);

signals:
    // The engine's view changed: the main window shows it again.
    void dayChanged();

private:
    void buildLoadPage(QGroupBox* page);
    void showPage(int page);
    void onContinue();
    void onLoad();
    void SaveT(int hours, int minutes, int seconds);

    const Clock& m_clock;
    LessonEngine& m_engine;
    Prompter& m_prompter;
    std::array<QGroupBox*, 2> m_pages{};
    std::array<QRadioButton*, 2> m_days{};
    std::array<QComboBox*, 3> m_time{};
    QLabel* m_hint = nullptr;
};

} // namespace qc
