#pragma once
// The minutes of the last days as bars under a title, with a minute scale on the left, the dates of
// Mondays and 1sts under their bars and the daily goal as a line: drawn here rather than by a chart
// library, which would be loaded at every start for this one picture.
#include "history/day_minutes.h"

#include <QWidget>

#include <vector>

namespace qc {

class DayBarsView : public QWidget {
    Q_OBJECT
public:
    explicit DayBarsView(QWidget* parent = nullptr);
    // goalMinutes 0: no goal line.
    void setDays(std::vector<DayMinutes> days, long long goalMinutes = 0);

    const std::vector<DayMinutes>& days() const { return m_days; }
    long long goalMinutes() const { return m_goalMinutes; }
    // The top of the scale: whole hours, at least one, above the longest day and the goal.
    long long scaleTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<DayMinutes> m_days;
    long long m_goalMinutes = 0;
};

} // namespace qc
