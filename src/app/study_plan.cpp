/*
 * Builds the 学习设定 window. Two radio choices switch between a page whose one button resumes the day
 * stored in the engine, and a page that loads a start moment from three combo boxes and a
 * today/yesterday choice. A loaded moment is checked by loadTimeError, written to ok.ini as the
 * day's start with a zero pause count, and then handled like a plain continue. Each continue
 * resumes the engine, calls HSet and hides the window only when timer5 is set afterwards, and
 * always emits dayChanged.
 */
#include "app/study_plan.h"

#include "chrome/clock.h"
#include "chrome/ui/click_label.h"
#include "chrome/ui/look.h"
#include "chrome/ui/pressed_look.h"
#include "engine/lesson_engine.h"
#include "engine/time_keys.h"
#include "settings/ini_file.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace qc {

namespace {

// Indexed by page number, 0 for 继续学习 and 1 for 载入学习; showPage uses the page directly, so this
// order must match the choices.
const char* const kHints[] = {
    "提示：电脑重起或出现以外情况，没学完请点“继续学习”",
    "提示：如果您未打开本程序就已经开始学习，请在“载入学习”设定您开始学习时的时间！",
};

QLabel* caption(QWidget* parent, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    return label;
}

} // namespace

std::optional<std::string> loadTimeError(int hours, int minutes, int seconds, bool today,
                                         const DateTime& now) {
    // Fields are checked seconds, then minutes, then hours, and the first failure's message is
    // returned: 24:61:00 reports the minutes. The combo boxes offer only values in range, so from
    // onLoad only the today check can fail.
    if (seconds < 0 || seconds > 59)
        return "请您输入 0 到 59 范围的正确秒数,谢谢！";
    if (minutes < 0 || minutes > 59)
        return "请您输入 0 到 59 范围的正确分数,谢谢！";
    if (hours < 0 || hours > 23)
        return "本软件采用的是24小时精确计时方式，请输入 0 到 23 范围内的点数";
    // Both moments are compared as seconds since midnight: 14:05:00 gives 50700, which is later
    // than a now of 13:59:30 (50370), so it is refused for today. An equal moment passes, and
    // yesterday is never compared.
    const int given = hours * 3600 + minutes * 60 + seconds;
    if (today && given > now.hour * 3600 + now.minute * 60 + now.second)
        return "您载入的学习时间应该在当前时间：" + std::to_string(now.hour) + " 点 " +
               std::to_string(now.minute) + " 分 " + "之前";
    return std::nullopt;
}

StudyPlan::StudyPlan(const ProgramFolder& folder, const Clock& clock, LessonEngine& engine,
                     Prompter& prompter, QWidget* parent)
    : SkinnedWindow(folder, 4485, 3255, parent), m_clock(clock), m_engine(engine), m_prompter(prompter) {
    setObjectName(QStringLiteral("StudyPlan"));
    setWindowTitle(QStringLiteral("学习设定"));
    setSkin("skin/StudyPlan.png", QColor(0xe0, 0xe0, 0xe0));
    applyMask("DSkinMask.bmp");

    auto* title = new QLabel(QStringLiteral("学 习 设 定"), this);
    title->setObjectName(QStringLiteral("Label5"));
    title->setGeometry(twRect(480, 120, 3555, 195));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(songFont(9, true));
    addDragSource(title);

    auto* close = new ClickLabel(QStringLiteral("X"), this);
    close->setObjectName(QStringLiteral("Label4"));
    close->setGeometry(twRect(4230, 90, 225, 225));
    close->setAlignment(Qt::AlignCenter);
    close->setToolTip(QStringLiteral("关闭"));
    close->setCursor(programCursor(folder));
    giveBorderLook(close);
    // Only a left-button release hides the window; the window is hidden, not destroyed.
    connect(close, &ClickLabel::released, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            hide();
    });

    const QString choices[] = {QStringLiteral("继续学习"), QStringLiteral("载入学习")};
    const QRect choicePlaces[] = {twRect(720, 630, 1300, 255), twRect(2700, 600, 1300, 255)};
    // The two pages overlap; showPage keeps exactly one of them visible.
    const QRect pagePlaces[] = {twRect(210, 990, 4005, 1305), twRect(210, 960, 4005, 1305)};
    for (int i = 0; i < 2; ++i) {
        auto* choice = new QRadioButton(choices[i], this);
        choice->setObjectName(QStringLiteral("ShowStudy_%1").arg(i));
        choice->setGeometry(choicePlaces[i]);
        connect(choice, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                showPage(i);
        });
        m_pages[i] = new QGroupBox(this);
        m_pages[i]->setObjectName(QStringLiteral("Frame1_%1").arg(i));
        m_pages[i]->setGeometry(pagePlaces[i]);
    }

    auto* ok = new QPushButton(QStringLiteral("继续学习"), m_pages[0]);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setGeometry(twRect(480, 360, 3165, 675));
    ok->setCursor(programCursor(folder));
    connect(ok, &QPushButton::clicked, this, &StudyPlan::onContinue);
    buildLoadPage(m_pages[1]);

    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("study98"));
    m_hint->setGeometry(twRect(270, 2430, 3900, 450));
    m_hint->setWordWrap(true);
    setTextColour(m_hint, Qt::red);

    // Checking the first choice fires toggled, and so showPage(0). This needs both pages and
    // m_hint to exist already, which is why this line comes last.
    findChild<QRadioButton*>(QStringLiteral("ShowStudy_0"))->setChecked(true);
}

void StudyPlan::buildLoadPage(QGroupBox* page) {
    caption(page, QStringLiteral("请选择学习的日期："), twRect(150, 240, 1800, 255));
    const QString days[] = {QStringLiteral("今天"), QStringLiteral("昨天")};
    for (int i = 0; i < 2; ++i) {
        m_days[i] = new QRadioButton(days[i], page);
        m_days[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        m_days[i]->setGeometry(twRect(1980 + i * 900, 225, 840, 285));
    }
    m_days[0]->setChecked(true);

    caption(page, QStringLiteral("请载入学习的时间："), twRect(150, 600, 1800, 255));
    const QString buttons[] = {QStringLiteral("确定"), QStringLiteral("取消")};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(buttons[i], page);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        button->setGeometry(twRect(2130 + i * 900, 555, 780, 330));
        button->setCursor(programCursor(folder()));
        // The first button, 确定, validates and loads; the second, 取消, only hides the window.
        connect(button, &QPushButton::clicked, this, i == 0 ? &StudyPlan::onLoad : &QWidget::hide);
    }

    const QString units[] = {QStringLiteral("点"), QStringLiteral("分"), QStringLiteral("秒")};
    const int counts[] = {24, 60, 60};
    const int initial[] = {12, 30, 0};
    // Hours, minutes and seconds: each item's text equals its index, so currentText().toInt()
    // reads the chosen number. The starting value is 12:30:00.
    for (std::size_t i = 0; i < m_time.size(); ++i) {
        // The boxes start at 150, 1410 and 2670, each with its unit label 885 to the right.
        const int left = 150 + static_cast<int>(i) * 1260;
        m_time[i] = new QComboBox(page);
        m_time[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        m_time[i]->setGeometry(twRect(left, 945, 840, 300));
        for (int n = 0; n < counts[i]; ++n)
            m_time[i]->addItem(QString::number(n));
        m_time[i]->setCurrentIndex(initial[i]);
        caption(page, units[i], twRect(left + 885, 975, 300, 255));
    }
}

void StudyPlan::showPage(int page) {
    m_pages[static_cast<std::size_t>(page)]->show();
    // page must be 0 or 1, since the other page is found as 1 - page.
    m_pages[static_cast<std::size_t>(1 - page)]->hide();
    m_hint->setText(QString::fromUtf8(kHints[page]));
}

void StudyPlan::onContinue() {
    m_engine.resume();
    if (m_engine.view().timer5) {
        m_engine.HSet();
        hide();
    }
    emit dayChanged();
}

void StudyPlan::onLoad() {
    const int hours = m_time[0]->currentText().toInt();
    const int minutes = m_time[1]->currentText().toInt();
    const int seconds = m_time[2]->currentText().toInt();
    // The today check applies only while 今天 is selected.
    if (auto error = loadTimeError(hours, minutes, seconds, m_days[0]->isChecked(), m_clock.now())) {
        m_prompter.ask(*error, "载入错误：", MessageIcon::Critical, MessageButtons::Ok);
        return;
    }
    SaveT(hours, minutes, seconds);
}

// The chosen moment becomes the day's start; the pause count of an earlier day goes with it.
void StudyPlan::SaveT(int hours, int minutes, int seconds) {
    // Takes today's date with the time cleared, steps back one day if 昨天 is chosen, then sets the
    // entered time: yesterday with 08:00:00 stores the previous day at 08:00:00.
    DateTime start = dateOnly(m_clock.now());
    if (m_days[1]->isChecked())
        start = addDays(start, -1);
    start.hour = hours;
    start.minute = minutes;
    start.second = seconds;
    WriteSetting(folder().okIni(), timekeys::kTime, timekeys::kOldTime, formatDateTime(start));
    WriteSetting(folder().okIni(), timekeys::kTime, timekeys::kPauseTime, "0");
    // The engine then resumes from the moment just stored, exactly as with 继续学习.
    onContinue();
}

} // namespace qc
