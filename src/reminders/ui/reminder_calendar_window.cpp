/*
 * Shows the reminder calendar. A ReminderCalendar object holds the year and month, and every
 * chooser updates it and then calls render: the month list, the year scroller, the year box's
 * keys, the year caption and the grid's own page turns. render copies that state back into all the
 * widgets with their signals blocked. ReminderMarks, built from readStoredRecords, says which days
 * hold reminders; markPage paints those on the visible page and refreshes the selected day's
 * accessible description. A click, Return or Space on a day opens the entry window, and a save
 * there reloads the marks.
 */
#include "reminders/ui/reminder_calendar_window.h"

#include "chrome/ui/arrow_scroll_bar.h"
#include "chrome/ui/click_label.h"
#include "chrome/ui/live_announcement.h"
#include "chrome/ui/look.h"
#include "chrome/ui/pick_list.h"
#include "chrome/ui/plain_tip.h"
#include "chrome/ui/pressed_look.h"
#include "chrome/ui/widgets.h"
#include "reminders/reminder_calendar.h"
#include "reminders/ui/reminder_entry_window.h"
#include "settings/clock.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolTip>

namespace qc {

namespace {

// The label is created as a ClickLabel but returned as a QLabel; a caller that needs its click
// signal casts it back, as the year caption does.
QLabel* caption(QWidget* parent, const char* name, const char* text, const QRect& place) {
    auto* label = placed<ClickLabel>(parent, qs(name), qs(text), place);
    label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    return label;
}

// The day grid is the calendar's QTableView child. Tooltips, key presses and the accessible name
// and description all go through it.
QTableView* daysView(QCalendarWidget* calendar) {
    return calendar->findChild<QTableView*>();
}

// Example: 6 May gives "5月6日" followed by the Chinese weekday name, used as the spoken text for
// the day.
QString dayText(const QDate& day) {
    return QLocale(QLocale::Chinese, QLocale::China).toString(day, QStringLiteral("M月d日 dddd"));
}

} // namespace

// The state starts from the clock's current moment. The build steps must run before render, which
// touches every widget they create; refreshMarks then reads the store once.
ReminderCalendarWindow::ReminderCalendarWindow(const ProgramFolder& folder, const Clock& clock,
                                               ClosingNotifier& notifier, QWidget* parent)
    : SkinnedWindow(folder, 4485, 3255, parent), m_state(std::make_unique<ReminderCalendar>(clock.now())),
      m_notifier(notifier) {
    setObjectName(QStringLiteral("Dialog4"));
    setWindowTitle(QStringLiteral("事件提醒"));
    applyMask("DSkinMask.bmp");
    setSkin("skin/Dialog4.png", Qt::white);
    buildChrome();
    buildChoosers();
    buildCalendar();
    render();
    refreshMarks();
}

ReminderCalendarWindow::~ReminderCalendarWindow() = default;

void ReminderCalendarWindow::buildChrome() {
    addTitle<ClickLabel>("Label9", QStringLiteral("事 件 提 醒"), twRect(300, 75, 3885, 270), 10.5);

    auto* close =
        addCloseLabel("Label4", twRect(4230, 90, 225, 225), QStringLiteral("×"), "skin/Dialog4.png");
    // Only a left click closes the window, through reject, which leaves it hidden rather than
    // destroyed.
    connect(close, &ClickLabel::clicked, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            reject();
    });
}

// The callback is moved into the click handler, which ignores the button. show() is needed because
// the label may be added after the window is already visible.
void ReminderCalendarWindow::addCalendarSyncOpener(std::function<void()> open) {
    auto* opener = new ClickLabel(QStringLiteral("日历同步"), this);
    opener->setObjectName(QStringLiteral("calendarSync"));
    opener->setGeometry(twRect(150, 90, 900, 240));
    opener->setCursor(programCursor(folder()));
    opener->actAsButton();
    connect(opener, &ClickLabel::clicked, this, [open = std::move(open)](Qt::MouseButton) { open(); });
    opener->show();
}

void ReminderCalendarWindow::buildChoosers() {
    QLabel* monthCaption = caption(this, "Label2", "月份", twRect(300, 465, 480, 300));
    m_month = new QComboBox(this);
    monthCaption->setBuddy(m_month);
    m_month->setObjectName(QStringLiteral("Combo1"));
    m_month->setGeometry(twRect(780, 450, 1080, 330));
    m_month->setAccessibleName(QStringLiteral("月份"));
    // Item index i holds month i+1; the handler below and render both rely on this offset.
    for (int month = 1; month <= 12; ++month)
        m_month->addItem(QStringLiteral("%1月").arg(month));
    speakPicks(m_month);
    connect(m_month, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_state->chooseMonth(index + 1);
        render();
    });

    auto* yearCaption =
        static_cast<ClickLabel*>(caption(this, "Label1", "年份：", twRect(2220, 465, 720, 300)));
    yearCaption->setCursor(programCursor(folder()));
    yearCaption->actAsButton();
    connect(yearCaption, &ClickLabel::clicked, this, [this](Qt::MouseButton) {
        m_state->showMarch();
        render();
    });
    m_yearBox = new QLineEdit(this);
    m_yearBox->setObjectName(QStringLiteral("Text1"));
    m_yearBox->setGeometry(twRect(2940, 450, 900, 330));
    // Read-only: the year changes only through the scroller, Up and Down in this box (stepYear),
    // or page turns.
    m_yearBox->setReadOnly(true);
    m_yearBox->setAccessibleName(QStringLiteral("年份"));
    m_yearBox->installEventFilter(this);
    m_year = new ArrowScrollBar(this, Qt::Vertical);
    m_year->setFocusPolicy(Qt::TabFocus);
    m_year->setObjectName(QStringLiteral("VScroll1"));
    m_year->setGeometry(twRect(3840, 450, 255, 330));
    // stepYear checks the same bounds, and the calendar's date range below matches them.
    m_year->setRange(ReminderCalendar::kFirstYear, ReminderCalendar::kLastYear);
    m_year->setAccessibleName(QStringLiteral("年份"));
    connect(m_year, &QScrollBar::valueChanged, this, [this](int year) {
        m_state->chooseYear(year);
        render();
    });
}

void ReminderCalendarWindow::buildCalendar() {
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("MonthView1"));
    m_calendar->setGeometry(twRect(150, 870, 4185, 2250));
    // The month list and the year chooser stand in for the calendar's own bar.
    m_calendar->setNavigationBarVisible(false);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    // Example: with these bounds, turning the page past December of kLastYear is refused by the
    // calendar itself.
    m_calendar->setDateRange(QDate(ReminderCalendar::kFirstYear, 1, 1),
                             QDate(ReminderCalendar::kLastYear, 12, 31));
    // Fires when the grid turns its own page, for example when an arrow key moves past the month's
    // end. render's signal blocker keeps its setCurrentPage call from re-entering here.
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        m_state->showPage(year, month);
        render();
    });
    connect(m_calendar, &QCalendarWidget::clicked, this, &ReminderCalendarWindow::openEntry);
    // Moving the selection speaks the new day, but only while the grid has focus.
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] { describeDay(true); });
    daysView(m_calendar)->setAccessibleName(QStringLiteral("日历"));
    // The viewport receives the tooltip events; the view itself receives the key presses.
    daysView(m_calendar)->viewport()->installEventFilter(this);
    daysView(m_calendar)->installEventFilter(this);
    m_announcement = &announcementOf(this);
}

// The reminders of a day, a line each; empty when it holds none.
QString ReminderCalendarWindow::remindersOf(const QDate& day) const {
    // m_marks is null until refreshMarks first runs. An invalid date also gives no lines.
    QStringList lines;
    if (m_marks && day.isValid())
        for (const std::string& line : m_marks->linesOf(DateTime{day.year(), day.month(), day.day()}))
            lines << qs(line);
    return lines.join(QLatin1Char('\n'));
}

// A day that holds reminders says so to assistive technologies, and is spoken when the keys
// move onto it.
void ReminderCalendarWindow::describeDay(bool spoken) {
    // The lines are joined with "；" into one spoken string. Example: two reminders give "有提醒：a；b".
    const QString lines = remindersOf(m_calendar->selectedDate());
    const QString description =
        lines.isEmpty() ? QString() : QStringLiteral("有提醒：") + QString(lines).replace(u'\n', u'；');
    daysView(m_calendar)->setAccessibleDescription(description);
    m_calendar->setAccessibleDescription(description);
    // The grid's cells are not spoken as the arrows move: the day chosen is.
    if (spoken && daysView(m_calendar)->hasFocus())
        m_announcement->announce(
            QStringList{dayText(m_calendar->selectedDate()), description}.join(u' ').trimmed());
}

// Return and Space open the entry window for the chosen day, as a click on it does.
bool ReminderCalendarWindow::openOnKey(QEvent* event) {
    // Other keys return false, so arrows and the rest still reach the grid. The three accepted
    // keys are consumed.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space)
        return false;
    openEntry(m_calendar->selectedDate());
    return true;
}

// Up and Down in the year box step the year, as the scroller beside it does.
bool ReminderCalendarWindow::stepYear(int key) {
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    // Keys that would leave the range are still consumed and change nothing; for example, Up at
    // kLastYear.
    const int year = m_state->year() + (key == Qt::Key_Up ? 1 : -1);
    if (year >= ReminderCalendar::kFirstYear && year <= ReminderCalendar::kLastYear) {
        m_state->chooseYear(year);
        render();
    }
    return true;
}

// A new page is spoken, unless the month list that turned it speaks its own choice.
void ReminderCalendarWindow::render() {
    // With signals blocked, setting the widgets cannot call back into chooseMonth, chooseYear or
    // showPage. newPage is worked out before setCurrentPage changes the page being shown.
    const QSignalBlocker blockMonth(m_month), blockYear(m_year), blockCalendar(m_calendar);
    const bool newPage =
        m_calendar->yearShown() != m_state->year() || m_calendar->monthShown() != m_state->month();
    m_month->setCurrentIndex(m_state->chosenMonth() - 1);
    m_year->setValue(m_state->year());
    m_yearBox->setText(QString::number(m_state->year()));
    m_calendar->setCurrentPage(m_state->year(), m_state->month());
    markPage();
    // isVisible keeps the constructor's first render from announcing anything.
    if (newPage && isVisible() && !m_month->hasFocus())
        m_announcement->announce(QStringLiteral("%1年%2月").arg(m_state->year()).arg(m_state->month()));
}

void ReminderCalendarWindow::refreshMarks() {
    // The store is read without the folder lock, and any records still kept in memory are
    // included.
    m_marks = std::make_unique<ReminderMarks>(readStoredRecords(folder()));
    markPage();
}

void ReminderCalendarWindow::markPage() {
    // A null date clears every day's format, so marks left from the previous page or store go
    // away.
    m_calendar->setDateTextFormat(QDate(), QTextCharFormat());
    QTextCharFormat marked;
    marked.setFontWeight(QFont::Bold);
    marked.setForeground(Qt::red);
    // The grid's six weeks begin at most a week before the month and end at most two after it.
    const DateTime first{m_calendar->yearShown(), m_calendar->monthShown(), 1};
    // Example: for 1 May the range runs from 24 April to 19 June.
    const DateTime last = addDays(first, 7 * 7);
    if (m_marks)
        for (const DateTime& day : m_marks->daysBetween(addDays(first, -7), last))
            m_calendar->setDateTextFormat(QDate(day.year, day.month, day.day), marked);
    // Not spoken: the selected day has not moved, but its description may have changed with the
    // marks.
    describeDay(false);
}

void ReminderCalendarWindow::openEntry(const QDate& day) {
    // Built once and reused; this window is its parent, so it keeps and later destroys it.
    if (!m_entry)
        m_entry = new ReminderEntryWindow(folder(), m_notifier, this);
    // exec blocks until the entry window closes. It returns true only when it was accepted (a
    // save), and only then are the marks reloaded.
    if (m_entry->enterFor(day.year(), day.month(), day.day()))
        refreshMarks();
}

// The grid's place of a day, as the calendar lays out its page: below the row of day names, the
// first row holds the week of the 1st, or the week before when the 1st begins a week.
QDate ReminderCalendarWindow::dateOf(const QModelIndex& cell) const {
    // Example: with Sunday as the first day and the 1st on a Wednesday, before is (3 − 7 + 7) % 7
    // = 3. Cell row 1, column 0 is then three days before the 1st, which is the Sunday. When the
    // 1st is itself a Sunday, before becomes 7 and row 1 starts a week earlier.
    const QDate first(m_calendar->yearShown(), m_calendar->monthShown(), 1);
    int before = (first.dayOfWeek() - m_calendar->firstDayOfWeek() + 7) % 7;
    if (before == 0)
        before = 7;
    return first.addDays(7 * (cell.row() - 1) + cell.column() - before);
}

bool ReminderCalendarWindow::showMarkTip(QEvent* event) {
    auto* help = static_cast<QHelpEvent*>(event);
    QTableView* view = daysView(m_calendar);
    const QModelIndex cell = view->indexAt(help->pos());
    // Row 0 holds the day names, so it gets no tip.
    const QString tip = cell.isValid() && cell.row() > 0 ? remindersOf(dateOf(cell)) : QString();
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), plainTip(tip), view->viewport());
    // Returning true stops the grid's default tooltip from appearing, even when no tip is shown.
    return true;
}

bool ReminderCalendarWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && watched == daysView(m_calendar)->viewport())
        return showMarkTip(event);
    if (event->type() == QEvent::KeyPress && watched == daysView(m_calendar))
        return openOnKey(event);
    if (event->type() == QEvent::KeyPress && watched == m_yearBox)
        return stepYear(static_cast<QKeyEvent*>(event)->key());
    // Every other event and object goes to the base window's filter.
    return SkinnedWindow::eventFilter(watched, event);
}

} // namespace qc
