#pragma once
// StudyStats: the statistics window. Built afresh at every opening from StudyLog.db: the minutes of
// the last 30 days as bars, the runs of studied days, this week against the last, the minutes per
// subject, and twelve weeks as a calendar heat view.
#include "chrome/ui/skinned_window.h"

#include <filesystem>
#include <string>

class QLabel;

namespace qc {

// Not included: moc cannot read the C++20 library headers the time types pull in.
class Clock;
struct StatsView;

class StudyStatsWindow : public SkinnedWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 9000;
    static constexpr int kHeight = 7200;

    StudyStatsWindow(const ProgramFolder& folder, const Clock& clock, QWidget* parent = nullptr);

private:
    void buildTitle();
    void buildMessage(const StatsView& view, const std::filesystem::path& file, const Clock& clock);
    void buildChart(const StatsView& view);
    void buildFigures(const StatsView& view);
    void buildHeat(const StatsView& view);
    QLabel* figure(const char* name, const QRect& place, const std::string& text);
};

} // namespace qc
