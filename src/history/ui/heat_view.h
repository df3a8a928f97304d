#pragma once
// The calendar heat view: twelve weeks in columns, Monday at the top, each day shaded by the minutes
// studied on it; month names above the weeks where a month begins, and a legend of the shades on the right.
#include "history/day_minutes.h"

#include <QWidget>

class QPainter;

#include <string>
#include <vector>

namespace qc {

class HeatView : public QWidget {
    Q_OBJECT
public:
    explicit HeatView(QWidget* parent = nullptr);
    // One month name (or empty) per week of seven days.
    void setDays(std::vector<DayMinutes> days, std::vector<std::string> months);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLegend(QPainter& painter, int left);

    std::vector<DayMinutes> m_days;
    std::vector<std::string> m_months;
};

} // namespace qc
