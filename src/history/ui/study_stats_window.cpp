#include "history/ui/study_stats_window.h"

#include "chrome/clock.h"
#include "chrome/ui/click_label.h"
#include "chrome/ui/look.h"
#include "chrome/ui/pressed_look.h"
#include "chrome/ui/widgets.h"
#include "history/stats_view.h"
#include "history/ui/day_bars_view.h"
#include "history/ui/heat_view.h"

#include <QLabel>
#include <QPushButton>

namespace qc {

StudyStatsWindow::StudyStatsWindow(const ProgramFolder& folder, const Clock& clock, QWidget* parent)
    : SkinnedWindow(folder, kWidth, kHeight, parent) {
    setObjectName(QStringLiteral("StudyStats"));
    setWindowTitle(QStringLiteral("学习统计"));
    applyMask("skin/statsmask.bmp");
    setSkin("skin/StudyStats.png", Qt::white);
    buildTitle();
    const StatsView view = statsView(readStudyLog(folder.dataFile(kStudyLogFile)), clock.now());
    if (!view.message.empty()) {
        buildMessage(view, folder.dataFile(kStudyLogFile), clock);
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

void StudyStatsWindow::buildMessage(const StatsView& view, const std::filesystem::path& file,
                                    const Clock& clock) {
    auto* message = figure("Label8", twRect(360, 2400, 8280, 600), view.message);
    message->setAlignment(Qt::AlignCenter);
    if (!view.offerRestart)
        return;
    auto* restart =
        placed<QPushButton>(this, qs("Command2"), qs("重新开始记录"), twRect(3780, 3240, 1440, 375));
    restart->setCursor(programCursor(folder()));
    connect(restart, &QPushButton::clicked, this, [message, restart, file, &clock] {
        const auto aside = startNewStudyLog(file, clock.now());
        message->setText(qs(restartText(aside, file)));
        restart->setVisible(!aside);
    });
}

void StudyStatsWindow::buildChart(const StatsView& view) {
    auto* chart = new DayBarsView(this);
    chart->setObjectName(QStringLiteral("Chart1"));
    chart->setGeometry(twRect(180, 420, 8640, 3060));
    chart->setDays(view.lastDays);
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
