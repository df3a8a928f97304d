/*
 * Builds the statistics dialog from a single read of the study log, kept in m_log. The constructor
 * builds only what that log allows. A message from statsView is shown, with a restart button when
 * offered. The goal, export and away controls appear once the log is Ready. The chart, figures,
 * subjects list and heat view appear only when there is no message. render computes a StatsView
 * from m_log, the clock, the goal box and the lesson length, and pushes it into every view.
 * Changing the goal or the away option stores it through m_choices and then renders again.
 */
#include "history/ui/study_stats_window.h"

#include "chrome/ui/click_label.h"
#include "chrome/ui/live_announcement.h"
#include "chrome/ui/look.h"
#include "chrome/ui/pick_list.h"
#include "chrome/ui/pressed_look.h"
#include "chrome/ui/qt_path.h"
#include "chrome/ui/widgets.h"
#include "engine/stored_day.h"
#include "history/log_export.h"
#include "history/stats_view.h"
#include "history/study_log.h"
#include "history/ui/day_bars_view.h"
#include "history/ui/heat_view.h"
#include "settings/clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <vector>

namespace qc {

namespace {

// The dialog's file type chooses the table: a spreadsheet takes one table per file.
ExportChoice chooseExport(QWidget* parent) {
    // The two filter texts double as the table choice. The dialog writes the chosen one back into
    // filter, and it is compared below.
    const QString lessons = QStringLiteral("每节课一行 (*.csv)");
    const QString days = QStringLiteral("每天一行 (*.csv)");
    QString filter = lessons;
    const QString chosen = QFileDialog::getSaveFileName(parent, QStringLiteral("导出记录"),
                                                        QDir::home().filePath(QStringLiteral("学习记录.csv")),
                                                        lessons + QStringLiteral(";;") + days, &filter);
    // Cancelling gives an empty name and so an empty path, which exportLog takes as "do nothing".
    // encodeName turns the name into the local file-name encoding.
    return {std::filesystem::path(QFile::encodeName(chosen).toStdString()),
            filter == days ? ExportTable::Days : ExportTable::Lessons};
}

} // namespace

StudyStatsWindow::StudyStatsWindow(const ProgramFolder& folder, const Clock& clock, QueuedNotifier& notifier,
                                   QWidget* parent)
    : SkinnedWindow(folder, kWidth, kHeight, parent), m_clock(clock), m_file(folder.dataFile(kStudyLogFile)),
      m_log(std::make_unique<LogContents>(readStudyLog(m_file))), m_choices(m_file, notifier) {
    setObjectName(QStringLiteral("StudyStats"));
    setWindowTitle(QStringLiteral("学习统计"));
    applyMask("skin/statsmask.bmp");
    setSkin("skin/StudyStats.png", Qt::white);
    const StoredDay day = readStoredDay(folder.okIni());
    // The goal used when the log has none stored: the lesson count of the stored day.
    m_defaultGoal = day.lengths.count;
    m_lessonMinutes = day.lessonMinutesOrDefault();
    // Held as a callable member, so exportLog reaches the dialog through m_chooseExport.
    m_chooseExport = [this] { return chooseExport(this); };
    buildTitle();
    // Called with empty choices only to learn whether a message replaces the figures.
    const StatsView first = statsView(*m_log, clock.now(), {});
    if (!first.message.empty())
        buildMessage(first);
    // An empty log still takes the goal and the away option, so both can be set before the first lesson.
    if (m_log->state != LogContents::State::Ready)
        return;
    // buildGoal runs before render because render reads m_goal's value. render runs last, once
    // every view it fills exists.
    buildGoal();
    if (!first.message.empty())
        return;
    buildChart();
    buildFigures();
    buildSubjects();
    buildHeat();
    render();
}

StudyStatsWindow::~StudyStatsWindow() = default;

void StudyStatsWindow::buildTitle() {
    addTitle("Label1", QStringLiteral("学 习 统 计"), twRect(480, 90, 8040, 240));

    auto* close =
        addCloseLabel("Label2", twRect(8700, 90, 195, 195), QStringLiteral("×"), "skin/StudyStats.png");
    // The × label and the close button both end the dialog through reject.
    connect(close, &ClickLabel::released, this, &StudyStatsWindow::reject);

    auto* button = new QPushButton(QStringLiteral("关  闭"), this);
    button->setObjectName(QStringLiteral("Command1"));
    button->setGeometry(twRect(7560, 6690, 1215, 315));
    button->setCursor(programCursor(folder()));
    connect(button, &QPushButton::clicked, this, &StudyStatsWindow::reject);
}

void StudyStatsWindow::buildMessage(const StatsView& view) {
    auto* message = figure("Label8", twRect(360, 2400, 8280, 600), view.message);
    message->setAlignment(Qt::AlignCenter);
    if (!view.offerRestart)
        return;
    auto* restart =
        placed<QPushButton>(this, qs("Command2"), qs("重新开始记录"), twRect(3780, 3240, 1440, 375));
    restart->setCursor(programCursor(folder()));
    connect(restart, &QPushButton::clicked, this, [this, message, restart] {
        const auto aside = startNewStudyLog(m_file, m_clock.now());
        message->setText(qs(restartText(aside, m_file)));
        // The button stays visible only while aside tests false, so the restart can be tried
        // again.
        restart->setVisible(!aside);
    });
}

void StudyStatsWindow::buildChart() {
    m_chart = new DayBarsView(this);
    m_chart->setObjectName(QStringLiteral("Chart1"));
    m_chart->setGeometry(twRect(180, 420, 8640, 2400));
}

QLabel* StudyStatsWindow::figure(const char* name, const QRect& place, const std::string& text) {
    auto* label = placed<QLabel>(this, qs(name), qs(text), place);
    // Wrapping lets the longer figures take a second line where their box is tall enough.
    label->setWordWrap(true);
    return label;
}

// Today and this week each have a line of the window's width: beside each other, their longest
// figures ("今天 23 小时 59 分，完成 99 节，离开 999 分钟") wrapped into a line's height and were cut.
void StudyStatsWindow::buildFigures() {
    const QFont large = songFont(10.5, true);
    // The figures start empty; render fills them in.
    m_today = figure("Label10", twRect(360, 2850, 8460, 330), "");
    m_weeks = figure("Label5", twRect(360, 3210, 8460, 330), "");
    m_currentRun = figure("Label3", twRect(360, 3600, 2200, 330), "");
    m_longestRun = figure("Label4", twRect(2620, 3600, 2200, 330), "");
    m_goalRuns = figure("Label11", twRect(4880, 3600, 3940, 330), "");
    for (QLabel* label : {m_today, m_weeks, m_currentRun, m_longestRun, m_goalRuns})
        label->setFont(large);
    // The weekdays box is 570 twips tall, about two of the other lines.
    m_weekdays = figure("Label6", twRect(4560, 3960, 4260, 570), "");
}

void StudyStatsWindow::buildSubjects() {
    auto* caption = figure("Label7", twRect(4560, 4560, 900, 300), "各科：");
    m_period = placed<QComboBox>(this, qs("Combo1"), twRect(5460, 4530, 1500, 330));
    // The combo's index is the one renderSubjects uses into the view's subjects.
    for (const char* name : kPeriodNames)
        m_period->addItem(qs(name));
    m_period->setAccessibleName(QStringLiteral("各科时间的范围"));
    caption->setBuddy(m_period);
    speakPicks(m_period);
    m_subjects = placed<QListWidget>(this, qs("List1"), twRect(4560, 4920, 4260, 1200));
    m_subjects->setUniformItemSizes(true);
    m_subjects->setAccessibleName(QStringLiteral("各科学习时间，按时间多少排列"));
    // Switching the period only refills the list from the kept m_view; the log is not read again.
    connect(m_period, &QComboBox::currentIndexChanged, this, &StudyStatsWindow::renderSubjects);
}

void StudyStatsWindow::buildHeat() {
    figure("Label9", twRect(360, 3990, 3900, 240), "近 12 周每天的学习");
    m_heat = new HeatView(this);
    m_heat->setObjectName(QStringLiteral("Heat1"));
    m_heat->setGeometry(twRect(360, 4260, 4140, 1860));
}

void StudyStatsWindow::buildGoal() {
    auto* caption = figure("Label12", twRect(360, 6720, 900, 300), "每日目标");
    m_goal = placed<QSpinBox>(this, qs("Text1"), twRect(1260, 6690, 840, 315));
    m_goal->setRange(0, 99);
    m_goal->setSuffix(QStringLiteral(" 节"));
    // A stored goal is used as it is, and the spin box keeps it inside 0 to 99. Without one, the
    // default is clamped to the same range.
    m_goal->setValue(
        static_cast<int>(m_log->dailyGoal.value_or(std::clamp<long long>(m_defaultGoal, 0, 99))));
    m_goal->setAccessibleName(QStringLiteral("每日目标（节）"));
    caption->setBuddy(m_goal);
    // Connected after setValue, so the initial value is not written back to the log.
    connect(m_goal, &QSpinBox::valueChanged, this, &StudyStatsWindow::setGoal);

    auto* exportButton =
        placed<QPushButton>(this, qs("Command3"), qs("导出记录"), twRect(6000, 6690, 1440, 315));
    exportButton->setCursor(programCursor(folder()));
    connect(exportButton, &QPushButton::clicked, this, &StudyStatsWindow::exportLog);
    m_exported = figure("Label13", twRect(4860, 6270, 3960, 300), "");

    m_awayOff =
        placed<QCheckBox>(this, qs("Check1"), qs("离开电脑时不计入学习时间"), twRect(360, 6240, 2580, 330));
    m_awayOff->setChecked(m_log->awayNotCounted);
    // Likewise connected after setChecked, so opening the dialog stores nothing.
    connect(m_awayOff, &QCheckBox::toggled, this, &StudyStatsWindow::setAwayNotCounted);
    buildAwayChoices();
}

// Beside the option: how long without input counts as away, "无操作满 5 分钟", which is also what a
// screen reader hears of it. A stored number the list
// lacks (a log edited by hand) is shown as it is.
void StudyStatsWindow::buildAwayChoices() {
    auto* caption = figure("Label14", twRect(2940, 6270, 720, 300), "无操作满");
    m_awayMinutes = placed<QComboBox>(this, qs("Combo2"), twRect(3735, 6240, 1080, 330));
    caption->setBuddy(m_awayMinutes);
    speakPicks(m_awayMinutes);
    std::vector<long long> minutes(kAwayMinuteChoices.begin(), kAwayMinuteChoices.end());
    // A stored value missing from the list is inserted in order. For example, 7 in a list of 5,
    // 10, 30 gives 5, 7, 10, 30.
    if (std::find(minutes.begin(), minutes.end(), m_log->awayAfterMinutes) == minutes.end())
        minutes.insert(std::upper_bound(minutes.begin(), minutes.end(), m_log->awayAfterMinutes),
                       m_log->awayAfterMinutes);
    for (long long m : minutes)
        m_awayMinutes->addItem(QStringLiteral("%1 分钟").arg(m), m);
    // Selected before the signal is connected, so opening the dialog stores nothing.
    m_awayMinutes->setCurrentIndex(m_awayMinutes->findData(m_log->awayAfterMinutes));
    m_awayMinutes->setToolTip(QStringLiteral("无操作多少分钟算作离开电脑"));
    connect(m_awayMinutes, &QComboBox::currentIndexChanged, this,
            [this] { (void)m_choices.setAwayAfterMinutes(m_awayMinutes->currentData().toLongLong()); });
}

void StudyStatsWindow::render() {
    // m_chart is null when the constructor stopped early. The goal and away choices are then still
    // stored, but no figures are drawn.
    if (!m_chart)
        return;
    // The goal comes from the spin box, so the figures follow the box even when storing it failed.
    const StatsView view = statsView(*m_log, m_clock.now(), {m_goal->value(), m_lessonMinutes});
    m_chart->setDays(view.lastDays, view.goalMinutes);
    m_today->setText(qs(view.today));
    m_weeks->setText(qs(view.weeks));
    m_currentRun->setText(qs(view.currentRun));
    m_longestRun->setText(qs(view.longestRun));
    m_goalRuns->setText(qs(view.goalRuns));
    m_weekdays->setText(qs(view.weekdays));
    m_heat->setDays(view.heat, view.heatMonths);
    // Kept so that renderSubjects can refill the list when the period changes.
    m_view = std::make_unique<StatsView>(view);
    renderSubjects();
}

void StudyStatsWindow::renderSubjects() {
    m_subjects->clear();
    // currentIndex is -1 for an empty combo; max keeps the index at 0.
    const auto period = static_cast<std::size_t>(std::max(0, m_period->currentIndex()));
    for (const std::string& line : m_view->subjects[period])
        m_subjects->addItem(qs(line));
}

// Kept in the log at once; the lessons are read again with the away time taken off or not. One
// not stored is told, the box keeping what was entered.
void StudyStatsWindow::setAwayNotCounted(bool on) {
    if (!m_choices.setAwayNotCounted(on))
        return;
    *m_log = readStudyLog(m_file);
    render();
}

// Kept in the log at once; the figures that count goal days follow.
void StudyStatsWindow::setGoal(int lessons) {
    // m_log is updated only when the store succeeded. The figures follow the box either way.
    if (m_choices.setDailyGoal(lessons))
        m_log->dailyGoal = lessons;
    render();
}

void StudyStatsWindow::exportLog() {
    const ExportChoice choice = m_chooseExport();
    if (choice.file.empty())
        return;
    // The export counts goal days against the goal shown in the box.
    const bool written = exportStudyLog(choice, m_log->lessons, m_goal->value());
    m_exported->setText(qs((written ? "已导出到 " : "无法写入文件：") + choice.file.string()));
    // The result is also spoken, so a screen reader user hears whether the file was written.
    announcementOf(this).announce(m_exported->text());
}

} // namespace qc
