#include "history/ui/study_stats_window.h"

#include "chrome/clock.h"
#include "chrome/ui/click_label.h"
#include "chrome/ui/look.h"
#include "chrome/ui/pressed_look.h"
#include "chrome/ui/widgets.h"
#include "history/stats_view.h"
#include "history/ui/heat_view.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPushButton>
#include <QValueAxis>

#include <algorithm>

namespace qc {

namespace {

const QColor kBar{0x4a, 0x9a, 0x3c};

QString chartDescription(const std::vector<DayMinutes>& days) {
    QStringList parts;
    for (const DayMinutes& day : days)
        parts << QStringLiteral("%1 %2 分钟").arg(qs(day.label)).arg(day.minutes);
    return parts.join(QStringLiteral("，"));
}

// Every fifth day is named under its bar; thirty names would run into each other.
QStringList dayNames(const std::vector<DayMinutes>& days) {
    QStringList names;
    for (std::size_t i = 0; i < days.size(); ++i)
        names << ((days.size() - 1 - i) % 5 == 0 ? qs(days[i].label)
                                                 : QString(static_cast<qsizetype>(i), u' '));
    return names;
}

} // namespace

StudyStatsWindow::StudyStatsWindow(const ProgramFolder& folder, const Clock& clock, QWidget* parent)
    : SkinnedWindow(folder, kWidth, kHeight, parent) {
    setObjectName(QStringLiteral("StudyStats"));
    setWindowTitle(QStringLiteral("学习统计"));
    applyMask("skin/statsmask.bmp");
    setSkin("skin/StudyStats.png", Qt::white);
    buildTitle();
    const StatsView view = statsView(readStudyLog(folder.dataFile(kStudyLogFile)), clock.now());
    if (!view.message.empty()) {
        figure("Label8", twRect(360, 2400, 8280, 600), view.message)->setAlignment(Qt::AlignCenter);
        return;
    }
    buildChart(view);
    buildFigures(view);
    buildHeat(view);
}

void StudyStatsWindow::buildTitle() {
    auto* title = new QLabel(QStringLiteral("学 习 统 计"), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setGeometry(twRect(480, 90, 8040, 240));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(songFont(9, true));
    addDragSource(title);

    auto* close =
        addCloseLabel("Label2", twRect(8700, 90, 195, 195), QStringLiteral("×"), "skin/StudyStats.png");
    connect(close, &ClickLabel::released, this, &StudyStatsWindow::reject);

    auto* button = new QPushButton(QStringLiteral("关  闭"), this);
    button->setObjectName(QStringLiteral("Command1"));
    button->setGeometry(twRect(7560, 6690, 1215, 315));
    button->setCursor(programCursor(folder()));
    connect(button, &QPushButton::clicked, this, &StudyStatsWindow::reject);
}

void StudyStatsWindow::buildChart(const StatsView& view) {
    auto* bars = new QBarSet(QStringLiteral("分钟"));
    bars->setColor(kBar);
    bars->setBorderColor(kBar);
    long long most = 0;
    for (const DayMinutes& day : view.lastDays) {
        bars->append(static_cast<qreal>(day.minutes));
        most = std::max(most, day.minutes);
    }
    auto* series = new QBarSeries;
    series->append(bars);
    series->setBarWidth(0.7);

    auto* chart = new QChart;
    chart->addSeries(series);
    chart->setTitle(QStringLiteral("近 30 天每天学习的分钟数（最右一栏是今天）"));
    chart->setTitleFont(songFont(9, true));
    chart->legend()->hide();
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* days = new QBarCategoryAxis;
    days->append(dayNames(view.lastDays));
    // Thirty dates do not fit under the bars at a readable size; the title says where today is.
    days->setLabelsVisible(false);
    days->setGridLineVisible(false);
    auto* minutes = new QValueAxis;
    minutes->setRange(0, static_cast<qreal>(std::max(60LL, (most + 59) / 60 * 60)));
    minutes->setLabelFormat(QStringLiteral("%d"));
    minutes->setLabelsFont(songFont(8));
    minutes->setTickCount(5);
    chart->addAxis(days, Qt::AlignBottom);
    chart->addAxis(minutes, Qt::AlignLeft);
    series->attachAxis(days);
    series->attachAxis(minutes);

    auto* chartView = new QChartView(chart, this);
    chartView->setObjectName(QStringLiteral("Chart1"));
    chartView->setGeometry(twRect(180, 420, 8640, 3060));
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setStyleSheet(QStringLiteral("background: transparent"));
    chartView->setAccessibleName(chart->title());
    chartView->setAccessibleDescription(chartDescription(view.lastDays));
}

QLabel* StudyStatsWindow::figure(const char* name, const QRect& place, const std::string& text) {
    auto* label = placed<QLabel>(this, qs(name), qs(text), place);
    label->setWordWrap(true);
    return label;
}

void StudyStatsWindow::buildFigures(const StatsView& view) {
    const QFont large = songFont(10.5, true);
    figure("Label3", twRect(360, 3540, 2520, 330), view.currentRun)->setFont(large);
    figure("Label4", twRect(2940, 3540, 2520, 330), view.longestRun)->setFont(large);
    figure("Label5", twRect(5520, 3540, 3300, 330), view.weeks)->setFont(large);
    figure("Label6", twRect(4560, 4140, 4260, 600), view.weekdays);
    figure("Label7", twRect(4560, 4800, 4260, 1800), view.subjects)
        ->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void StudyStatsWindow::buildHeat(const StatsView& view) {
    figure("Label9", twRect(360, 3960, 3900, 240), "近 12 周每天的学习");
    auto* heat = new HeatView(this);
    heat->setObjectName(QStringLiteral("Heat1"));
    heat->setGeometry(twRect(360, 4260, 4000, 1920));
    heat->setDays(view.heat);
}

} // namespace qc
