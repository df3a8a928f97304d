#pragma once
// StudyStats: the statistics window. Built afresh at every opening from StudyLog.db: the minutes of
// the last 30 days as bars under the daily goal's line, today and this week with their lessons, the
// runs of studied days and of days that met the goal, the subjects of a chosen period, and twelve
// weeks as a calendar heat view. "每日目标" is stored in the log; "导出记录" writes its lessons or its
// days as CSV, the table chosen by the dialog's file type.
#include "chrome/ui/skinned_window.h"
#include "history/export_choice.h"
#include "history/log_choices.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace qc {

// Not included: moc cannot read the C++20 library headers the time types pull in.
class Clock;
class DayBarsView;
class HeatView;
struct LogContents;
struct StatsView;

class StudyStatsWindow : public SkinnedWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 9000;
    static constexpr int kHeight = 7200;

    // A choice that cannot be stored in the log is told to `notifier`.
    StudyStatsWindow(const ProgramFolder& folder, const Clock& clock, QueuedNotifier& notifier,
                     QWidget* parent = nullptr);
    ~StudyStatsWindow() override;

    // Where "导出记录" writes and which table: asks the user by default; an empty file: nothing is
    // written.
    void setExportChooser(std::function<ExportChoice()> choose) { m_chooseExport = std::move(choose); }

private:
    void buildTitle();
    void buildMessage(const StatsView& view);
    void buildChart();
    void buildFigures();
    void buildSubjects();
    void buildHeat();
    void buildGoal();
    void render();
    void renderSubjects();
    void setGoal(int lessons);
    void setAwayNotCounted(bool on);
    void buildAwayChoices();
    void exportLog();
    QLabel* figure(const char* name, const QRect& place, const std::string& text);

    const Clock& m_clock;
    std::filesystem::path m_file;
    std::unique_ptr<LogContents> m_log;
    LogChoices m_choices;
    long long m_defaultGoal = 0;
    double m_lessonMinutes = 0;
    std::unique_ptr<StatsView> m_view;
    std::function<ExportChoice()> m_chooseExport;
    DayBarsView* m_chart = nullptr;
    HeatView* m_heat = nullptr;
    QLabel* m_today = nullptr;
    QLabel* m_weeks = nullptr;
    QLabel* m_currentRun = nullptr;
    QLabel* m_longestRun = nullptr;
    QLabel* m_goalRuns = nullptr;
    QLabel* m_weekdays = nullptr;
    QLabel* m_exported = nullptr;
    QComboBox* m_period = nullptr;
    QListWidget* m_subjects = nullptr;
    QSpinBox* m_goal = nullptr;
    QCheckBox* m_awayOff = nullptr;
    QComboBox* m_awayMinutes = nullptr;
};

} // namespace qc
