#pragma once
// The minutes of the last days as bars under a title, with a minute scale on the left: drawn here
// rather than by a chart library, which would be loaded at every start for this one picture.
#include "history/day_minutes.h"

#include <QWidget>

#include <vector>

namespace qc {

class DayBarsView : public QWidget {
    Q_OBJECT
public:
    explicit DayBarsView(QWidget* parent = nullptr);
    void setDays(std::vector<DayMinutes> days);

    const std::vector<DayMinutes>& days() const { return m_days; }
    // The top of the scale: whole hours, at least one, above the longest day.
    long long scaleTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<DayMinutes> m_days;
};

} // namespace qc
