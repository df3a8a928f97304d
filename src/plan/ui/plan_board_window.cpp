/*
 * Shows the stored plan as a movable blackboard window. A PlanBoard provides the pages, counters
 * and actions; chalk labels show its text over a face pixmap made once in the constructor, and
 * paintEvent adds the chalk work. Paging, shifting, restoring and exporting each go to the board.
 * Shifting, restoring and exporting return a reply whose messages the window shows through the
 * prompter and which may close the window. The cells ignore the mouse, so presses drag the window
 * and the window itself shows their tooltips.
 */
#include "plan/ui/plan_board_window.h"

#include "chrome/titles.h"
#include "chrome/ui/arrow_scroll_bar.h"
#include "chrome/ui/click_label.h"
#include "chrome/ui/live_announcement.h"
#include "chrome/ui/look.h"
#include "chrome/ui/plain_tip.h"
#include "chrome/ui/pressed_look.h"
#include "chrome/ui/widgets.h"
#include "plan/plan_board.h"
#include "plan/plan_ical.h"
#include "plan/ui/blackboard.h"
#include "plan/ui/board_layout.h"
#include "settings/clock.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace qc {

namespace {

QString indexed(const char* name, int index) {
    // For example, "Label" and 3 make "Label_3".
    return QStringLiteral("%1_%2").arg(QString::fromUtf8(name)).arg(index);
}

QLabel* addCellLine(QWidget* parent, const char* name, int cell, int top) {
    auto* line = placed<QLabel>(parent, indexed(name, cell),
                                twRect(board::kColumnLefts[static_cast<std::size_t>((cell - 1) % 7)], top,
                                       board::kCellWidth, board::kLineHeight));
    line->setAttribute(Qt::WA_TransparentForMouseEvents); // presses on a cell move the board
    line->setTextFormat(Qt::PlainText);
    return line;
}

// A line too long for its cell shows its beginning and "…", so a long subject name stays
// recognisable; the whole line is its tooltip and accessible name.
void setCellText(QLabel* line, const QString& text) {
    const QString shown = line->fontMetrics().elidedText(text, Qt::ElideRight, line->width());
    line->setText(shown);
    // A tooltip appears only when the text was cut.
    line->setToolTip(shown == text ? QString() : plainTip(text));
    line->setAccessibleName(text);
    // Cut text is left-aligned so its beginning shows.
    line->setAlignment(shown == text ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
}

void whiteOnBlack(QWidget* widget) {
    widget->setStyleSheet(QStringLiteral("background:black;color:white;border:none;"));
}

} // namespace

PlanBoardWindow::PlanBoardWindow(const ProgramFolder& folder, const Clock& clock, Prompter& prompter,
                                 std::unique_ptr<PlanBoard> board, QWidget* parent)
    : SkinnedWindow(folder, board::kWidth, board::kHeight, parent), m_clock(clock), m_prompter(prompter),
      m_board(std::move(board)), m_face(size()) {
    const QPixmap picture = programPicture(folder, "skin/Dialog3.png");
    // Also decides whether paintEvent draws the chalk rule, which a face picture already carries.
    m_pictureFace = !picture.isNull();
    QPainter painter(&m_face);
    if (m_pictureFace)
        painter.drawPixmap(m_face.rect(), picture);
    else
        paintBoardFace(painter, m_face.size());
    // The tray goes over either face, so its shift controls always sit on wood.
    paintChalkTray(painter, m_face.size());
    painter.end();

    setObjectName(QStringLiteral("Dialog3"));
    setWindowTitle(QStringLiteral("学习计划"));
    setWindowFlag(Qt::Tool); // no taskbar button
    buildCells();
    buildTitle();
    buildSummary();
    buildShiftControls();
    // Fills the first page only after every label it writes to exists.
    showPage();
    centreOnScreen();
}

PlanBoardWindow::~PlanBoardWindow() = default;

void PlanBoardWindow::buildCells() {
    for (int c = 1; c <= kCalendarCells; ++c) {
        const auto row = static_cast<std::size_t>((c - 1) / 7);
        Cell& cell = m_cells[static_cast<std::size_t>(c - 1)];
        // The top for each line comes from its row of seven.
        cell.day = addCellLine(this, "Label", c, board::kDayTops[row]);
        cell.subject = addCellLine(this, "LabelName", c, board::kSubjectTops[row]);
        cell.chapter = addCellLine(this, "LabelNum", c, board::kChapterTops[row]);
    }
    // These two lines stay hidden. showPage only sets their text, and showCellTip skips lines that
    // are not visible.
    m_cells.back().subject->hide();
    m_cells.back().chapter->hide();
}

ClickLabel* PlanBoardWindow::addChalkLabel(const QString& name, const QString& text, const QRect& place) {
    auto* label = new ClickLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(place);
    setTextColour(label, board::kChalk);
    return label;
}

void PlanBoardWindow::buildTitle() {
    m_year = addChalkLabel(indexed("Label2", 0), QString(), twRect(540, 510, 600, board::kLineHeight));
    m_year->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_month = addChalkLabel(indexed("Label2", 1), QString(), twRect(1350, 510, 300, board::kLineHeight));
    m_month->setAlignment(Qt::AlignCenter);
    for (QLabel* label : {m_year, m_month}) {
        label->setFont(songFont(9, true));
        // Year and month let presses through, so pressing on them drags the board.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Same places as the arrows paintChalkWork draws.
    m_previous = addChalkLabel(indexed("Command1", 0), QString(), twRect(5400, 420, 915, 405));
    m_next = addChalkLabel(indexed("Command1", 1), QString(), twRect(6360, 390, 915, 405));
    m_previous->setAccessibleName(QStringLiteral("上一页"));
    m_next->setAccessibleName(QStringLiteral("下一页"));
    for (ClickLabel* area : {m_previous, m_next}) {
        area->actAsButton();
        area->setCursor(programCursor(folder()));
        giveBorderLook(area);
    }
    connect(m_previous, &ClickLabel::clicked, this, &PlanBoardWindow::pageBack);
    connect(m_next, &ClickLabel::clicked, this, &PlanBoardWindow::pageForward);
}

void PlanBoardWindow::buildSummary() {
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("Picture1"));
    box->setGeometry(twRect(2190, 4710, 4275, 945));
    box->setAttribute(Qt::WA_StyledBackground);
    whiteOnBlack(box);
    // Counters and subject lines are read from the board once, here; showPage does not refresh
    // them.
    const std::string counters[] = {m_board->totalDaysText(), m_board->restDaysText(), m_board->budgetText()};
    const int lefts[] = {30, 1830, 3000};
    const int widths[] = {1800, 1170, 1245};
    for (int i = 0; i < 3; ++i) {
        auto* counter = new QLabel(qs(counters[i]), box);
        counter->setObjectName(indexed("PlanOF", i));
        counter->setGeometry(twRect(lefts[i], 45, widths[i], board::kLineHeight));
        whiteOnBlack(counter);
    }
    auto* list = new QListWidget(box);
    list->setObjectName(QStringLiteral("List1"));
    list->setGeometry(twRect(30, 300, 4215, 570));
    list->setStyleSheet(
        QStringLiteral("QListWidget{background:black;color:white;border:none;}"
                       "QScrollBar:vertical{background:#202020;width:9px;margin:0;}"
                       "QScrollBar::handle:vertical{background:#8a8a80;min-height:12px;border-radius:3px;}"
                       "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0;}"));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFocusPolicy(Qt::NoFocus);
    // Neither focus nor selection, so the list only displays lines.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    for (const std::string& line : m_board->subjectLines())
        list->addItem(qs(line));

    auto* end = addChalkLabel(QStringLiteral("Label3"), QStringLiteral("结束"), twRect(6540, 4890, 720, 360));
    end->setFont(songFont(12, true));
    end->setAlignment(Qt::AlignCenter);
    end->setCursor(programCursor(folder()));
    end->actAsButton();
    giveBorderLook(end);
    // Closes the modal board through accept, ending window.exec() in runPlanBoard.
    connect(end, &ClickLabel::clicked, this, [this](Qt::MouseButton) { accept(); });
}

// A light caption over a dark copy of itself, a little lower and to the right, as its shadow.
ClickLabel* PlanBoardWindow::addShadowPair(const char* name, int light, QPoint lightAt, QPoint darkAt,
                                           const QString& text) {
    // The shadow takes the other index: with light 1, the caption is name_1 and the shadow name_0.
    // Created first, it lies beneath the caption.
    auto* shadow = addChalkLabel(indexed(name, 1 - light), text,
                                 QRect(twRect(darkAt.x(), darkAt.y(), 0, 0).topLeft(), QSize()));
    setTextColour(shadow, board::kShadow);
    shadow->adjustSize();
    shadow->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* caption = addChalkLabel(indexed(name, light), text, QRect());
    caption->move(tw(lightAt.x()), tw(lightAt.y()));
    caption->adjustSize();
    return caption;
}

void PlanBoardWindow::buildShiftControls() {
    addShadowPair("Label4", 1, {2175, 5745}, {2190, 5760}, QStringLiteral("剩余天数："));
    m_scroll = new ArrowScrollBar(this);
    m_scroll->setObjectName(QStringLiteral("Scroll"));
    m_scroll->setFocusPolicy(Qt::TabFocus);
    m_scroll->setAccessibleName(QStringLiteral("推迟天数"));
    m_scroll->setGeometry(twRect(3090, 5700, 1755, 255));
    // The scroll bar takes int, so a larger budget is capped at INT_MAX; a budget of 0 leaves it
    // disabled.
    m_scroll->setRange(0, static_cast<int>(std::min<long long>(m_board->shiftBudget(), INT_MAX)));
    m_scroll->setValue(0);
    m_scroll->setEnabled(m_board->shiftBudget() > 0);
    m_scrollDays =
        addChalkLabel(QStringLiteral("Label5"), QStringLiteral("0 天"), twRect(4890, 5730, 600, 225));
    connect(m_scroll, &QScrollBar::valueChanged, this,
            [this](int days) { m_scrollDays->setText(QStringLiteral("%1 天").arg(days)); });

    ClickLabel* shift = addShadowPair("Label6", 0, {5530, 5730}, {5565, 5745}, QStringLiteral("确定"));
    ClickLabel* restore = addShadowPair("Label7", 1, {6030, 5730}, {6060, 5750}, QStringLiteral("还原"));
    // On the free left end of the chalk tray, drawn like the tray's other captions.
    ClickLabel* exportIt =
        addShadowPair("ExportCalendar", 1, {450, 5730}, {480, 5750}, qs(kExportCalendarCaption));
    for (ClickLabel* action : {shift, restore, exportIt}) {
        action->setCursor(programCursor(folder()));
        action->actAsButton();
    }
    connect(shift, &ClickLabel::clicked, this, &PlanBoardWindow::shiftPlan);
    connect(restore, &ClickLabel::clicked, this, &PlanBoardWindow::restorePlan);
    connect(exportIt, &ClickLabel::clicked, this, &PlanBoardWindow::exportCalendar);
}

void PlanBoardWindow::showPage() {
    // Expects the page to hold at least as many cells as the window shows; cell i of the page
    // fills cell i of the window.
    const CalendarPage& page = m_board->page();
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const CalendarCell& cell = page.cells[i];
        // A red cell colours all three of its lines.
        const QColor colour = cell.red ? board::kRedChalk : board::kChalk;
        setCellText(m_cells[i].day, qs(cell.day));
        setCellText(m_cells[i].subject, qs(cell.subject));
        setCellText(m_cells[i].chapter, qs(cell.chapter));
        for (QLabel* line : {m_cells[i].day, m_cells[i].subject, m_cells[i].chapter})
            setTextColour(line, colour);
    }
    m_year->setText(QString::number(page.year));
    m_month->setText(QString::number(page.month));
    // Availability also decides whether each arrow is drawn, through the repaint in setAvailable.
    setAvailable(m_previous, m_board->previousAvailable());
    setAvailable(m_next, m_board->nextAvailable());
}

bool PlanBoardWindow::event(QEvent* event) {
    // Only tooltip events are handled here; every other event goes to the base window.
    if (event->type() != QEvent::ToolTip)
        return SkinnedWindow::event(event);
    showCellTip(static_cast<QHelpEvent*>(event));
    return true;
}

// The cells let the mouse through to the board, their tooltips too: the board shows them.
void PlanBoardWindow::showCellTip(QHelpEvent* help) {
    // The cells ignore the mouse, so their own tooltips never fire. The window searches for a
    // visible line under the pointer that has a tooltip, which means its text was cut.
    for (const Cell& cell : m_cells)
        for (QLabel* line : {cell.day, cell.subject, cell.chapter})
            if (line->isVisible() && line->geometry().contains(help->pos()) && !line->toolTip().isEmpty()) {
                QToolTip::showText(help->globalPos(), line->toolTip(), this, line->geometry());
                return;
            }
    // Nothing matches: any open tip is hidden and the event is passed on.
    QToolTip::hideText();
    help->ignore();
}

// An unavailable area lets clicks through to the board; the board leaves out its arrow.
void PlanBoardWindow::setAvailable(ClickLabel* area, bool available) {
    // An unavailable area is transparent, so clicks there drag the board instead.
    area->setAttribute(Qt::WA_TransparentForMouseEvents, !available);
    // The repaint redraws that area, and paintChalkWork adds or leaves out its arrow from the
    // board's current state.
    update(area->geometry());
}

void PlanBoardWindow::pageForward() {
    // Does nothing when the board has no next page.
    if (!m_board->nextAvailable())
        return;
    m_board->next();
    showPage();
    speakPage();
}

void PlanBoardWindow::pageBack() {
    if (!m_board->previousAvailable())
        return;
    m_board->previous();
    showPage();
    speakPage();
}

// The new month and its days of work, which the board shows only as chalk.
void PlanBoardWindow::speakPage() {
    const CalendarPage& page = m_board->page();
    QStringList said{QStringLiteral("%1年%2月").arg(page.year).arg(page.month)};
    // Only cells with a subject are spoken; trimmed drops the trailing space when the chapter text
    // is empty.
    for (const CalendarCell& cell : page.cells)
        if (!cell.subject.empty())
            said << QStringLiteral("%1日 %2 %3")
                        .arg(qs(cell.day), qs(cell.subject), qs(cell.chapter))
                        .trimmed();
    announcementOf(this).announce(said.join(QStringLiteral("；")));
}

void PlanBoardWindow::shiftPlan() {
    // Shifts by the scroll bar's current number of days.
    tell(m_board->shiftPressed(m_scroll->value()));
}

void PlanBoardWindow::restorePlan() {
    tell(m_board->restorePressed());
}

void PlanBoardWindow::exportCalendar() {
    const auto file =
        m_prompter.saveFile(std::string(kExportCalendarCaption), "iCalendar (*.ics)", "学习计划.ics");
    // With no file returned nothing is exported; the export is stamped with the clock's current
    // time.
    if (file)
        tell(m_board->exportTo(*file, m_clock.now()));
}

void PlanBoardWindow::tell(const PlanReply& reply) {
    // Every message is shown in order before a close request takes effect.
    for (const PlanMessage& message : reply.messages)
        m_prompter.ask(message.text, kNoticeTitle, message.icon, MessageButtons::Ok);
    if (reply.close)
        accept();
}

void PlanBoardWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_face);
    // The rule is drawn only over a painted face. Arrows follow the current paging state each time
    // the window paints.
    paintChalkWork(painter, {m_board->plan().restWeekdays, !m_pictureFace, m_board->previousAvailable(),
                             m_board->nextAvailable()});
}

// The board moves itself: the window follows the pointer's displacement from the press point.
void PlanBoardWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_pressPoint = event->position();
    QDialog::mousePressEvent(event);
}

void PlanBoardWindow::mouseMoveEvent(QMouseEvent* event) {
    if (m_pressPoint)
        move(pos() + (event->position() - *m_pressPoint).toPoint());
    QDialog::mouseMoveEvent(event);
}

void PlanBoardWindow::mouseReleaseEvent(QMouseEvent* event) {
    // Cleared on any release, so a move without a held left button does not drag.
    m_pressPoint.reset();
    QDialog::mouseReleaseEvent(event);
}

void runPlanBoard(const ProgramFolder& folder, const Clock& clock, Prompter& prompter, QWidget* parent) {
    auto board = PlanBoard::open(folder.okIni());
    // With no stored plan the user gets a notice and no window opens.
    if (!board) {
        prompter.ask(std::string(kNoPlanMessage), kNoticeTitle, MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    PlanBoardWindow window(folder, clock, prompter, std::make_unique<PlanBoard>(std::move(*board)), parent);
    // Runs modally until 结束 or a reply that closes the board.
    window.exec();
}

} // namespace qc
