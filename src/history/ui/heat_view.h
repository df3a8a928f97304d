#pragma once
// The calendar heat view: twelve weeks in columns, Monday at the top, each day shaded by the minutes
// studied on it.
#include "history/day_minutes.h"

#include <QWidget>

#include <vector>

namespace qc {

class HeatView : public QWidget {
    Q_OBJECT
public:
    explicit HeatView(QWidget* parent = nullptr);
    void setDays(std::vector<DayMinutes> days);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<DayMinutes> m_days;
};

} // namespace qc
