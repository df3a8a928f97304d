/*
 * Builds the timing dialog's widgets and passes each choice or entry to `TimingChoices`, which
 * owns the state. After a choice that can change the layout, `render` rewrites every widget from
 * `TimingChoices::view`. Both panels share one rectangle, as do OK and "开始", and `render` decides
 * which of each pair is visible. OK only hides the window, so its state is kept. A countdown start
 * accepts the dialog and sets a flag, and `timingWindowOpener` then deletes the window so that the
 * next opening builds a fresh one.
 */
#include "countdown/ui/timing_window.h"

#include "chrome/ui/click_label.h"
#include "chrome/ui/look.h"
#include "chrome/ui/pick_list.h"
#include "chrome/ui/pressed_look.h"
#include "chrome/ui/widgets.h"
#include "countdown/timing_choices.h"
#include "countdown/ui/record_viewer_window.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimeEdit>

namespace qc {

namespace {

// The same skin also goes to the close label.
constexpr const char* kSkin = "skin/Dialog2.png";

QLabel* caption(QWidget* parent, const QString& name, const char* text, const QRect& place) {
    auto* label = placed<QLabel>(parent, name, qs(text), place);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QPushButton* button(QWidget* parent, const QString& name, const char* text, const QRect& place,
                    const QCursor& cursor) {
    auto* pushButton = placed<QPushButton>(parent, name, qs(text), place);
    pushButton->setCursor(cursor);
    return pushButton;
}

QDate toQDate(const DateTime& t) {
    return QDate(t.year, t.month, t.day);
}

QTime toQTime(const DateTime& t) {
    return QTime(t.hour, t.minute, t.second);
}

// Only the day is taken here; the time pickers report the hour, minute and second through separate
// setters.
DateTime fromQDate(const QDate& d) {
    return DateTime{d.year(), d.month(), d.day(), 0, 0, 0};
}

} // namespace

// `m_choices` exists before any widget is built, because the handlers connected during building
// call it.
TimingWindow::TimingWindow(const ProgramFolder& folder, TimingParts parts, QWidget* parent)
    : SkinnedWindow(folder, 4485, 3255, parent), m_choices(std::make_unique<TimingChoices>(folder, parts)) {
    setObjectName(QStringLiteral("Dialog2"));
    setWindowTitle(QStringLiteral("计时功能"));
    setSkin(kSkin, QColor(0xe0, 0xe0, 0xe0));
    applyMask("DSkinMask.bmp");
    buildChrome();
    buildModes();
    buildCountingPanel();
    buildCountdownPanel();
    buildButtons();
    // Must follow every build step: `render` dereferences the panels, pickers, labels and both
    // buttons.
    render();
    centreOnScreen();
}

TimingWindow::~TimingWindow() = default;

void TimingWindow::buildChrome() {
    addTitle("Label4", QStringLiteral("计 时 功 能"), twRect(480, 120, 3555, 195));

    auto* close = addCloseLabel("Label2", twRect(4230, 90, 225, 225), QStringLiteral("×"), kSkin);
    // Close only rejects the dialog, so the window and its choices stay for the next opening.
    connect(close, &ClickLabel::released, this, &QDialog::reject);
}

void TimingWindow::buildModes() {
    const char* captions[] = {"开机计时", "倒计时"};
    for (int i = 0; i < 2; ++i) {
        auto* option = placed<QRadioButton>(this, QStringLiteral("Options_%1").arg(i),
                                            twRect(600 + i * 1950, 450, 1500, 300));
        option->setText(QString::fromUtf8(captions[i]));
        m_Options[static_cast<std::size_t>(i)] = option;
    }
    bindOptions(
        m_Options, TimingMode::Counting,
        [this](TimingMode mode) {
            // Hands the chosen mode to `ShowSet`, then redraws, since the mode decides which panel
            // and which button are shown.
            m_choices->ShowSet(mode);
            render();
        },
        QStringLiteral("计时方式"));
}

void TimingWindow::buildCountingPanel() {
    // Both panels have the same rectangle; `render` shows one of them through `countingPanel` and
    // `countdownPanel`.
    QWidget* panel = m_Frame1[0] =
        placed<QGroupBox>(this, QStringLiteral("Frame1_0"), twRect(180, 840, 4125, 1800));
    const char* captions[] = {"开始计时", "停止计时"};
    for (int i = 0; i < 2; ++i) {
        auto* option = placed<QRadioButton>(panel, QStringLiteral("Option1_%1").arg(i),
                                            twRect(420 + i * 1950, 300, 1500, 300));
        option->setText(QString::fromUtf8(captions[i]));
        m_Option1[static_cast<std::size_t>(i)] = option;
    }
    bindOptions(m_Option1, CountingChoice::Start, [this](CountingChoice choice) {
        m_choices->chooseCounting(choice);
        render();
    });
    auto* view = button(panel, QStringLiteral("Command3"), "查     看    电     脑    用    时",
                        twRect(420, 990, 3285, 450), programCursor(folder()));
    connect(view, &QPushButton::clicked, this, &TimingWindow::viewRecord);
}

void TimingWindow::buildCountdownPanel() {
    QWidget* panel = m_Frame1[1] =
        placed<QGroupBox>(this, QStringLiteral("Frame1_1"), twRect(180, 840, 4125, 1800));
    caption(panel, QStringLiteral("Label_5"), "精确到：", twRect(60, 150, 1050, 300));
    m_Units = placed<QComboBox>(panel, QStringLiteral("Units"), twRect(1140, 150, 900, 300));
    m_Units->setAccessibleName(QStringLiteral("精确到"));
    for (const std::string_view item : kUnitItems)
        m_Units->addItem(qs(item));
    speakPicks(m_Units);
    // The combo box index is passed as the unit, so its items must stay in `kUnitItems` order.
    connect(m_Units, &QComboBox::currentIndexChanged, this, [this](int unit) {
        m_choices->chooseUnit(unit);
        render();
    });

    caption(panel, QStringLiteral("Label_6"), "事件名称：", twRect(60, 540, 1050, 300));
    m_ShiJian = placed<QLineEdit>(panel, QStringLiteral("ShiJian"), twRect(1140, 540, 2820, 300));
    m_ShiJian->setAccessibleName(QStringLiteral("事件名称"));
    // Name, day and time edits are stored without a `render` call; the view's other widgets do not
    // depend on them.
    connect(m_ShiJian, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_choices->setName(str(text)); });
    buildTimeFrame(panel);
}

// The start and the end: the two days on one row, the two times below them.
void TimingWindow::buildTimeFrame(QWidget* panel) {
    m_TimeFrame = placed<QWidget>(panel, QStringLiteral("TimeFrame"), twRect(60, 930, 4005, 810));
    const char* words[] = {"从", "到"};
    for (std::size_t i = 0; i < 2; ++i) {
        const int left = static_cast<int>(i) * 2010;
        caption(m_TimeFrame, QStringLiteral("Label_%1").arg(i + 3), words[i], twRect(left, 30, 300, 300));
        m_Day[i] = placed<QDateEdit>(m_TimeFrame, QStringLiteral("Day_%1").arg(i + 1),
                                     twRect(left + 330, 30, 1620, 330));
        m_Day[i]->setCalendarPopup(true);
        m_Day[i]->setDisplayFormat(QStringLiteral("yyyy-M-d"));
        m_Day[i]->setAccessibleName(QString::fromUtf8(i == 0 ? "起始日期" : "结束日期"));
        // `i` is captured by value, so each picker tells its own end, start or finish.
        connect(m_Day[i], &QDateEdit::dateChanged, this, [this, i](const QDate& date) {
            if (i == 0)
                m_choices->setStartDay(fromQDate(date));
            else
                m_choices->setEndDay(fromQDate(date));
        });

        m_timeLabels[i] = caption(m_TimeFrame, QStringLiteral("Label_%1").arg(i + 1), words[i],
                                  twRect(left, 450, 300, 300));
        m_HPT[i] = placed<QTimeEdit>(m_TimeFrame, QStringLiteral("HPT_%1").arg(i + 1),
                                     twRect(left + 330, 450, 1620, 330));
        m_HPT[i]->setDisplayFormat(QStringLiteral("H:mm:ss"));
        m_HPT[i]->setAccessibleName(QString::fromUtf8(i == 0 ? "起始时间" : "结束时间"));
        connect(m_HPT[i], &QTimeEdit::timeChanged, this, [this, i](const QTime& time) {
            if (i == 0)
                m_choices->setStartTime(time.hour(), time.minute(), time.second());
            else
                m_choices->setEndTime(time.hour(), time.minute(), time.second());
        });
    }
}

void TimingWindow::buildButtons() {
    const QCursor cursor = programCursor(folder());
    m_ok = button(this, QStringLiteral("Command1_0"), "确定", twRect(870, 2760, 1050, 330), cursor);
    auto* cancel = button(this, QStringLiteral("Command1_1"), "取消", twRect(2565, 2760, 1050, 330), cursor);
    // Placed over OK; `okVisible` and `startVisible` in the view decide which of the two shows.
    m_Command2 = button(this, QStringLiteral("Command2"), "开始", twRect(870, 2760, 1050, 330), cursor);
    connect(m_ok, &QPushButton::clicked, this, &TimingWindow::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_Command2, &QPushButton::clicked, this, &TimingWindow::startCountdown);
}

void TimingWindow::render() {
    const TimingView& v = m_choices->view();
    showOption(m_Options, TimingMode::Counting, v.mode);
    showOption(m_Option1, CountingChoice::Start, v.counting);
    m_Frame1[0]->setVisible(v.countingPanel);
    m_Frame1[1]->setVisible(v.countdownPanel);
    m_ok->setVisible(v.okVisible);
    m_ok->setEnabled(v.okEnabled);
    m_Command2->setVisible(v.startVisible);

    // Blocks the index signal so that setting it from the view does not call `chooseUnit` and
    // `render` again.
    const QSignalBlocker units(m_Units);
    m_Units->setCurrentIndex(v.inputs.unit);
    const DateTime* moments[] = {&v.inputs.start, &v.inputs.end};
    for (std::size_t i = 0; i < 2; ++i) {
        // Without these blockers, `setDate` and `setTime` would send the view's own values back
        // through the setters while they are being shown.
        const QSignalBlocker day(m_Day[i]);
        const QSignalBlocker time(m_HPT[i]);
        m_Day[i]->setDate(toQDate(*moments[i]));
        m_HPT[i]->setTime(toQTime(*moments[i]));
        m_HPT[i]->setVisible(v.timePickers);
        m_timeLabels[i]->setVisible(v.timePickers);
    }
}

void TimingWindow::confirm() {
    // Hides rather than accepts, so `countdownStarted` stays false and the opener keeps this
    // window.
    if (m_choices->confirm())
        hide();
}

void TimingWindow::startCountdown() {
    if (!m_choices->startCountdown())
        return;
    // Set before `accept`, because the opener reads the flag as soon as `exec` returns.
    m_countdownStarted = true;
    accept();
}

void TimingWindow::viewRecord() {
    if (!m_choices->recordToView())
        return;
    // The viewer lives on the stack for one modal run and is destroyed, with its rows and reader,
    // when `exec` returns.
    RecordViewerWindow viewer(folder(), this);
    viewer.exec();
}

std::function<void()> timingWindowOpener(const ProgramFolder& folder, TimingParts parts, QWidget* parent) {
    // The `QPointer` turns null when the window is deleted, so the next call builds a new one;
    // `mutable` lets the lambda store it.
    return [folder, parts, parent, window = QPointer<TimingWindow>()]() mutable {
        if (!window)
            window = new TimingWindow(folder, parts, parent);
        window->exec();
        // Deleted only after a countdown start; after OK, Cancel or close the same window opens
        // again with its choices as left.
        if (window->countdownStarted())
            delete window;
    };
}

} // namespace qc
