/*
 * Builds and drives the plan wizard window around a PlanWizardEditor that holds the plan being
 * made. Page 1's date pickers, rest-day boxes and subject count push each change to the editor at
 * once. nextPage widens the window, builds one row per subject and calls the editor's next,
 * falling back to page 1 if that fails. On page 2 the rows' choices go to the editor's PlanWizard.
 * Its returned WarningChange decides whether the red warning shows, hides or flashes, and its
 * footer fills the work-day numbers and enables saving. Warning and work-day changes are also
 * spoken through a live announcement.
 */
#include "plan/ui/plan_wizard_window.h"

#include "chrome/ui/click_label.h"
#include "chrome/ui/live_announcement.h"
#include "chrome/ui/look.h"
#include "chrome/ui/pick_list.h"
#include "chrome/ui/pressed_look.h"
#include "chrome/ui/wait.h"
#include "chrome/ui/widgets.h"
#include "plan/plan_board.h"
#include "plan/plan_wizard_editor.h"
#include "plan/ui/wizard_rows.h"
#include "settings/clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include <utility>

namespace qc {

namespace {

// This is the title width in twips while the wide window shows. kNarrowTitleWidth is the title
// width while the window is narrowed to page 1.
constexpr int kTitleWidth = 9600;
constexpr int kNarrowTitleWidth = 3960;
constexpr int kCloseWidth = 225;
// This is the title band's height. The close strip starts below it, and paintEvent's gradient
// fills it.
constexpr int kBandHeight = 405;
// Next and Done share one spot because only one of them is shown at a time. Back and Cancel follow
// at 1200-twip steps.
constexpr int kButtonTop = 4170;
constexpr int kNextLeft = 330;
const QColor kPaper(0xFB, 0xF8, 0xEF);
const QColor kBand(0xB9, 0xD6, 0xC6);
const QColor kBandLight(0xDC, 0xEC, 0xE2);
const QColor kInk(0x2E, 0x3A, 0x36);
const QColor kEdge(0x6F, 0x9E, 0x8A);

// Only year, month and day cross between the pickers and the editor.
QDate toQDate(const DateTime& t) {
    return QDate(t.year, t.month, t.day);
}

DateTime fromQDate(const QDate& d) {
    return DateTime{d.year(), d.month(), d.day()};
}

// These bounds set the pickers' allowed range. buildFooter also sizes the number labels from the
// day count between them.
const QDate kFirstDate(1900, 1, 1);
const QDate kLastDate(2999, 12, 31);

// Pixels the widest number of as many digits as `largest` needs.
int numberWidth(const QFontMetrics& metrics, long long largest) {
    // For example, a largest of 12345 gives 5 digits. "00000" through "99999" are then measured
    // and the widest is kept, so no number of that length is clipped in a proportional font.
    const qsizetype digits = QString::number(largest).size();
    int widest = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QString(digits, QChar(digit))));
    return widest;
}

QString budgetText(const WizardFooter& footer) {
    // The same text is shown, compared against m_budget and spoken, so these three always agree.
    return QStringLiteral("使用工作日：%1，剩余工作日：%2").arg(footer.usedDays).arg(footer.leftDays);
}

} // namespace

PlanWizardWindow::PlanWizardWindow(const ProgramFolder& folder, const Clock& clock, Prompter& prompter,
                                   QWidget* parent)
    : SkinnedWindow(folder, kFullWidth, kHeight, parent), m_clock(clock),
      m_editor(std::make_unique<PlanWizardEditor>(clock.now(), folder.okIni(), prompter)),
      m_face(programPicture(folder, "skin/Dialog5.png")) {
    setObjectName(QStringLiteral("Dialog5"));
    setWindowTitle(QStringLiteral("创建计划"));
    // The announcer is kept for speakChanges.
    m_announcement = &announcementOf(this);

    // The empty rectangle is only a placeholder. setWidths at the end of the constructor gives the
    // title its real geometry.
    m_title = addTitle("Label5", QStringLiteral("创 建 计 划"), QRect(), 12);
    setTextColour(m_title, kInk);

    // The close control is a vertical two-character strip on the right edge below the title band.
    // setWidths moves it each time the width changes.
    m_close = new ClickLabel(QStringLiteral("关\n闭"), this);
    m_close->setObjectName(QStringLiteral("Label4"));
    m_close->setAlignment(Qt::AlignCenter);
    m_close->setToolTip(QStringLiteral("关闭"));
    m_close->setAutoFillBackground(true);
    QPalette strip = m_close->palette();
    strip.setColor(QPalette::Window, kBand);
    strip.setColor(QPalette::WindowText, kInk);
    m_close->setPalette(strip);
    m_close->setCursor(programCursor(folder));
    m_close->actAsButton();
    giveBorderLook(m_close);
    connect(m_close, &ClickLabel::clicked, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            reject();
    });

    buildDates();
    buildWeekdays();
    buildSubjectArea();
    buildFooter();
    buildButtons();
    // The window starts at kFullWidth. The page changes later switch it between kNarrowWidth and
    // kPageTwoWidth.
    setWidths(kFullWidth, kTitleWidth);
}

PlanWizardWindow::~PlanWizardWindow() = default;

void PlanWizardWindow::buildDates() {
    static const char* const captions[] = {"开始日期", "结束日期"};
    const QDate today = toQDate(m_clock.now());
    for (int i = 0; i < 2; ++i) {
        m_dateFrames[i] = new QGroupBox(QString::fromUtf8(captions[i]), this);
        m_dateFrames[i]->setObjectName(QStringLiteral("Frame1_%1").arg(i));
        // The two frames sit side by side, 2100 twips apart.
        m_dateFrames[i]->setGeometry(twRect(150 + 2100 * i, 585, 1980, 690));
        m_pickers[i] = new QDateEdit(today, m_dateFrames[i]);
        m_pickers[i]->setObjectName(QStringLiteral("DTPicker1_%1").arg(i));
        m_pickers[i]->setGeometry(twRect(120, 270, 1740, 330));
        m_pickers[i]->setDisplayFormat(QStringLiteral("yyyy-M-d"));
        m_pickers[i]->setDateRange(kFirstDate, kLastDate);
        m_pickers[i]->setCalendarPopup(true);
        // The connection is made after the picker already holds today, so that first date is not
        // sent through setStart or setEnd. The editor starts from its own clock.now().
        connect(m_pickers[i], &QDateEdit::dateChanged, this, [this, i](const QDate& date) {
            if (i == 0)
                m_editor->setStart(fromQDate(date));
            else
                m_editor->setEnd(fromQDate(date));
        });
    }
}

void PlanWizardWindow::buildWeekdays() {
    static const char* const names[] = {"星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期天"};
    auto* frame = new QGroupBox(QStringLiteral("休息日："), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setGeometry(twRect(150, 1470, 4080, 1020));
    for (int i = 0; i < 7; ++i) {
        m_checks[i] = new QCheckBox(QString::fromUtf8(names[i]), frame);
        m_checks[i]->setObjectName(QStringLiteral("Check_%1").arg(i + 1));
        // Its weekday, as the box is tagged; the editor keeps whether it is chosen.
        m_checks[i]->setProperty("tag", QString::number(i + 1));
        // Boxes go four to a row. For example, i = 5 (星期六) gets column 1, row 1: x = 150 + 990 =
        // 1140 and y = 300 + 360 = 660.
        m_checks[i]->setGeometry(twRect(150 + 990 * (i % 4), 300 + 360 * (i / 4), 960, 300));
        connect(m_checks[i], &QCheckBox::toggled, this,
                [this, i](bool on) { m_editor->setRestDay(i + 1, on); });
    }
    auto* countCaption = placed<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("科目数量："),
                                        twRect(180, 2790, 1020, 300));
    m_count = new QComboBox(this);
    countCaption->setBuddy(m_count);
    m_count->setObjectName(QStringLiteral("Text1"));
    m_count->setGeometry(twRect(1200, 2760, 900, 330));
    fillNumbers(m_count, kMaxPlanSubjects);
    // List index n stands for n + 1 subjects. This holds both when the editor's count is shown
    // here and when a pick is passed back below.
    m_count->setCurrentIndex(m_editor->rowCount() - 1);
    speakPicks(m_count);
    connect(m_count, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_editor->setRowCount(index + 1); });
}

void PlanWizardWindow::buildSubjectArea() {
    auto* area = new QGroupBox(QStringLiteral("学习科目："), this);
    area->setObjectName(QStringLiteral("Frame3"));
    area->setGeometry(twRect(4590, 585, 5340, 2070));
    m_rows = new WizardRows(area);
    connect(m_rows, &WizardRows::nameEdited, this, [this](int row, const QString& name) {
        // Before page 2 exists the editor has no wizard, so name edits are dropped.
        if (PlanWizard* wizard = m_editor->wizard())
            wizard->setName(row, str(name));
    });
    connect(m_rows, &WizardRows::chaptersChosen, this, &PlanWizardWindow::chooseChapters);
    connect(m_rows, &WizardRows::passesChosen, this, &PlanWizardWindow::choosePasses);
    m_down = addButton("Command2_0", QStringLiteral("向下  >>"), 8835, 2790);
    m_up = addButton("Command2_1", QStringLiteral("<<  向上"), 7635, 2790);
    // The step buttons stay off until showStepButtons asks the rows' pager.
    m_down->setEnabled(false);
    m_up->setEnabled(false);
    connect(m_down, &QPushButton::clicked, this, [this] { stepRows(true); });
    connect(m_up, &QPushButton::clicked, this, [this] { stepRows(false); });
}

// Two lines left of the step buttons, each number as wide as the most work days a plan can have.
void PlanWizardWindow::buildFooter() {
    // This is the most days any plan can span, from the pickers' first date to their last. The
    // number labels are made wide enough for it, plus 4 pixels of slack.
    const long long mostDays = totalDays(fromQDate(kFirstDate), fromQDate(kLastDate));
    const int numberPixels = numberWidth(fontMetrics(), mostDays) + 4;
    auto number = [this, numberPixels](const char* name, int top) {
        return placed<QLabel>(this, QString::fromUtf8(name), QString(),
                              QRect(tw(5730), tw(top), numberPixels, tw(270)));
    };
    placed<QLabel>(this, QStringLiteral("Label7_0"), QStringLiteral("使用工作日："),
                   twRect(4650, 2790, 1080, 270));
    m_used = number("Label8_0", 2790);
    placed<QLabel>(this, QStringLiteral("Label7_1"), QStringLiteral("剩余工作日："),
                   twRect(4650, 3060, 1080, 270));
    m_left = number("Label8_1", 3060);
    m_warning =
        placed<QLabel>(this, QStringLiteral("Label10"), qs(kWarningText), twRect(4650, 3390, 5250, 540));
    m_warning->setWordWrap(true);
    setTextColour(m_warning, Qt::red);
    // The warning stays hidden until choosePasses or flashWarning shows it.
    m_warning->hide();
}

QPushButton* PlanWizardWindow::addButton(const char* name, const QString& text, int left, int top) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(twRect(left, top, 1095, 375));
    button->setCursor(programCursor(folder()));
    return button;
}

void PlanWizardWindow::buildButtons() {
    m_next = addButton("Command1_0", QStringLiteral("下一步 >>"), kNextLeft, kButtonTop);
    // Done shares Next's spot and starts hidden.
    m_done = addButton("Command1_2", QStringLiteral(" 好啦！"), kNextLeft, kButtonTop);
    m_back = addButton("Command1_3", QStringLiteral("<< 上一步"), kNextLeft + 1200, kButtonTop);
    QPushButton* cancel = addButton("Command1_1", QStringLiteral("取消"), kNextLeft + 2400, kButtonTop);
    m_done->hide();
    m_back->hide();
    connect(m_next, &QPushButton::clicked, this, &PlanWizardWindow::nextPage);
    connect(m_done, &QPushButton::clicked, this, &PlanWizardWindow::save);
    connect(m_back, &QPushButton::clicked, this, [this] {
        // backToPageOne does not unlock page 1 itself, because nextPage also calls it on failure
        // before anything was locked. Back therefore unlocks the inputs here.
        backToPageOne();
        setPageOneLocked(false);
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void PlanWizardWindow::setWidths(int windowTwips, int titleTwips) {
    setFixedWidth(tw(windowTwips));
    m_title->setGeometry(twRect(150, 45, titleTwips, 315));
    // For the full width, the strip's x is 10125 − 225 = 9900, its top is 405 and its height is
    // 4800 − 405 = 4395, so it hugs the right edge from the band to the bottom.
    m_close->setGeometry(twRect(windowTwips - kCloseWidth, kBandHeight, kCloseWidth, kHeight - kBandHeight));
}

void PlanWizardWindow::setPageOneLocked(bool locked) {
    m_dateFrames[0]->setEnabled(!locked);
    m_dateFrames[1]->setEnabled(!locked);
    m_count->setEnabled(!locked);
    for (QCheckBox* check : m_checks)
        check->setEnabled(!locked);
}

void PlanWizardWindow::nextPage() {
    setWidths(kPageTwoWidth, kTitleWidth);
    m_rows->build(m_editor->rowCount());
    m_title->setText(QStringLiteral("创 建 计 划"));
    showStepButtons();
    m_done->show();
    m_back->show();
    m_next->hide();
    m_done->setFocus();
    // Page 2's layout is set up before the editor is asked to advance. If the editor refuses,
    // backToPageOne undoes the width, rows and buttons, and page 1 stays unlocked.
    if (!m_editor->next()) {
        backToPageOne();
        return;
    }
    setPageOneLocked(true);
    showFooter();
    // The shown budget is recorded so that the first spoken change is measured against what page 2
    // opened with.
    m_budget = budgetText(m_editor->wizard()->footer());
}

void PlanWizardWindow::backToPageOne() {
    m_warning->hide();
    setWidths(kNarrowWidth, kNarrowTitleWidth);
    m_rows->clear();
    m_next->show();
    m_back->hide();
    m_done->hide();
    showStepButtons();
    // The widgets are reset first, and then the editor is told to step back.
    m_editor->back();
}

void PlanWizardWindow::chooseChapters(int row, int chapters) {
    PlanWizard* wizard = m_editor->wizard();
    if (!wizard)
        return;
    // A Flash result shows the warning and hides it again after a wait. The passes list is
    // refreshed because new chapters change it.
    WarningChange warning = wizard->chooseChapters(row, chapters);
    m_rows->showPasses(row, wizard->row(row));
    showFooter();
    // The announcement is made before flashWarning's wait rather than after it.
    speakChanges(warning == WarningChange::Flash);
    if (warning == WarningChange::Flash)
        flashWarning();
}

void PlanWizardWindow::choosePasses(int row, int position) {
    PlanWizard* wizard = m_editor->wizard();
    if (!wizard)
        return;
    WarningChange warning = wizard->choosePasses(row, position);
    m_rows->showPasses(row, wizard->row(row));
    // A Show or Hide result sets the warning's visibility, and any other result leaves it as it
    // is.
    if (warning == WarningChange::Show)
        m_warning->show();
    else if (warning == WarningChange::Hide)
        m_warning->hide();
    showFooter();
    speakChanges(warning == WarningChange::Show);
}

// The warning and the work days show beside the lists, out of the focus's way: what a choice
// changed of them is spoken in one announcement.
void PlanWizardWindow::speakChanges(bool warningAppeared) {
    QStringList said;
    if (warningAppeared)
        said << m_warning->text().simplified();
    const QString budget = budgetText(m_editor->wizard()->footer());
    // std::exchange stores the new text and returns the old one, so the work days are spoken only
    // when they differ from what was last spoken.
    if (budget != std::exchange(m_budget, budget))
        said << budget;
    if (!said.isEmpty())
        m_announcement->announce(said.join(QStringLiteral("；")));
}

void PlanWizardWindow::flashWarning() {
    m_warning->show();
    // The warning stays up while DelayWithEvents runs with 3000 on the window's clock, then it
    // hides again.
    DelayWithEvents(m_clock, 3000);
    m_warning->hide();
}

void PlanWizardWindow::showFooter() {
    const WizardFooter& footer = m_editor->wizard()->footer();
    m_used->setText(QString::number(footer.usedDays));
    m_left->setText(QString::number(footer.leftDays));
    // Done is enabled only while the footer allows a save.
    m_done->setEnabled(footer.saveEnabled);
}

void PlanWizardWindow::stepRows(bool down) {
    // When the rows cannot move, the title and step buttons stay unchanged.
    if (!m_rows->step(down))
        return;
    m_title->setText(qs(m_rows->pager().title()));
    showStepButtons();
}

void PlanWizardWindow::showStepButtons() {
    m_down->setEnabled(m_rows->pager().canStepDown());
    m_up->setEnabled(m_rows->pager().canStepUp());
}

void PlanWizardWindow::save() {
    // If the save fails, the dialog stays open so the plan can be changed.
    if (m_editor->save())
        accept();
}

// Without its picture the wizard draws a plain face: paper, a celadon title band, and the line
// where page 1 ends.
void PlanWizardWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Paper is laid first. When the picture loaded, it is drawn over the paper at the origin and
    // nothing else is painted.
    painter.fillRect(rect(), kPaper);
    if (!m_face.isNull()) {
        painter.drawPixmap(0, 0, m_face);
        return;
    }
    QLinearGradient wash(0, 0, 0, tw(kBandHeight));
    wash.setColorAt(0, kBandLight);
    wash.setColorAt(1, kBand);
    painter.fillRect(QRect(0, 0, width(), tw(kBandHeight)), wash);
    painter.setPen(kEdge);
    // This line marks page 1's right edge, 2 pixels inside kNarrowWidth, from the band's bottom to
    // the window's bottom.
    painter.drawLine(tw(kNarrowWidth) - 2, tw(kBandHeight), tw(kNarrowWidth) - 2, height());
    // The rectangle is shrunk by one pixel so its right and bottom lines fall inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace qc
