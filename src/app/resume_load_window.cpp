/*
 * Builds the "学习设定" window with two radio choices. Each choice shows its own page and hint through
 * showPage. Page 0 has one button that resumes the day. Page 1 has today/yesterday choices, hour,
 * minute and second boxes, and "确定"/"取消" buttons. onContinue and onLoad pass what the engine
 * returns to hideWhenTheDayRuns. That method hides the window only on success and always emits
 * dayChanged.
 */
#include "app/resume_load_window.h"

#include "chrome/ui/click_label.h"
#include "chrome/ui/look.h"
#include "chrome/ui/pick_list.h"
#include "chrome/ui/pressed_look.h"
#include "chrome/ui/widgets.h"
#include "engine/lesson_engine.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace qc {

namespace {

// Indexed by page number: showPage shows the hint with the same index as the chosen radio button.
const char* const kHints[] = {
    "提示：电脑重起或出现以外情况，没学完请点“继续学习”",
    "提示：如果您未打开本程序就已经开始学习，请在“载入学习”设定您开始学习时的时间！",
};

} // namespace

ResumeLoadWindow::ResumeLoadWindow(const ProgramFolder& folder, LessonEngine& engine, QWidget* parent)
    : SkinnedWindow(folder, 4485, 3255, parent), m_engine(engine) {
    setObjectName(QStringLiteral("StudyPlan"));
    setWindowTitle(QStringLiteral("学习设定"));
    setSkin("skin/StudyPlan.png", QColor(0xe0, 0xe0, 0xe0));
    applyMask("DSkinMask.bmp");

    addTitle("Label5", QStringLiteral("学 习 设 定"), twRect(480, 120, 3555, 195));

    auto* close = addCloseLabel("Label4", twRect(4230, 90, 225, 225), QStringLiteral("X"));
    // Only a left-button release hides the window.
    connect(close, &ClickLabel::released, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            hide();
    });

    const QString choices[] = {QStringLiteral("继续学习"), QStringLiteral("载入学习")};
    const QRect choicePlaces[] = {twRect(720, 630, 1300, 255), twRect(2700, 600, 1300, 255)};
    // The two pages occupy nearly the same place; showPage keeps exactly one of them visible.
    const QRect pagePlaces[] = {twRect(210, 990, 4005, 1305), twRect(210, 960, 4005, 1305)};
    for (int i = 0; i < 2; ++i) {
        auto* choice = new QRadioButton(choices[i], this);
        choice->setObjectName(QStringLiteral("ShowStudy_%1").arg(i));
        choice->setGeometry(choicePlaces[i]);
        // toggled fires for the button turned off as well as the one turned on; only the one
        // turned on calls showPage.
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
    connect(ok, &QPushButton::clicked, this, &ResumeLoadWindow::onContinue);
    buildLoadPage(m_pages[1]);

    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("study98"));
    m_hint->setGeometry(twRect(270, 2430, 3900, 450));
    m_hint->setWordWrap(true);
    setTextColour(m_hint, Qt::red);

    // The loop kept no pointers to the choices, so they are found by the object names set there.
    groupOptions({findChild<QRadioButton*>(QStringLiteral("ShowStudy_0")),
                  findChild<QRadioButton*>(QStringLiteral("ShowStudy_1"))},
                 QStringLiteral("开始方式"));
    // This emits toggled, so showPage(0) runs: page 0 shows, page 1 hides and the first hint
    // appears. `m_hint` must already exist at this point.
    findChild<QRadioButton*>(QStringLiteral("ShowStudy_0"))->setChecked(true);
}

void ResumeLoadWindow::buildLoadPage(QGroupBox* page) {
    placed<QLabel>(page, {}, QStringLiteral("请选择学习的日期："), twRect(150, 240, 1800, 255));
    const QString days[] = {QStringLiteral("今天"), QStringLiteral("昨天")};
    for (int i = 0; i < 2; ++i) {
        m_days[i] = new QRadioButton(days[i], page);
        m_days[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        m_days[i]->setGeometry(twRect(1980 + i * 900, 225, 840, 285));
    }
    groupOptions({m_days[0], m_days[1]}, QStringLiteral("学习的日期"));
    m_days[0]->setChecked(true);

    placed<QLabel>(page, {}, QStringLiteral("请载入学习的时间："), twRect(150, 600, 1800, 255));
    const QString buttons[] = {QStringLiteral("确定"), QStringLiteral("取消")};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(buttons[i], page);
        button->setObjectName(QStringLiteral("Command1_%1").arg(i));
        button->setGeometry(twRect(2130 + i * 900, 555, 780, 330));
        button->setCursor(programCursor(folder()));
        // Button 0 loads; button 1 only hides the window and changes nothing in the engine.
        connect(button, &QPushButton::clicked, this, i == 0 ? &ResumeLoadWindow::onLoad : &QWidget::hide);
    }

    const QString units[] = {QStringLiteral("点"), QStringLiteral("分"), QStringLiteral("秒")};
    const QString spoken[] = {QStringLiteral("时"), QStringLiteral("分"), QStringLiteral("秒")};
    const int counts[] = {24, 60, 60};
    // The boxes start at 12 : 30 : 0.
    const int initial[] = {12, 30, 0};
    for (std::size_t i = 0; i < m_time.size(); ++i) {
        const int left = 150 + static_cast<int>(i) * 1260;
        m_time[i] = new QComboBox(page);
        m_time[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        m_time[i]->setGeometry(twRect(left, 945, 840, 300));
        // Items run from 0 to count − 1, so each item's index equals its number, which onLoad
        // relies on.
        for (int n = 0; n < counts[i]; ++n)
            m_time[i]->addItem(QString::number(n));
        m_time[i]->setCurrentIndex(initial[i]);
        m_time[i]->setAccessibleName(spoken[i]);
        speakPicks(m_time[i]);
        // The unit label sits 885 to the right of its box's left edge.
        placed<QLabel>(page, {}, units[i], twRect(left + 885, 975, 300, 255));
    }
}

void ResumeLoadWindow::showPage(int page) {
    // `page` must be 0 or 1: `1 - page` names the other page.
    m_pages[static_cast<std::size_t>(page)]->show();
    m_pages[static_cast<std::size_t>(1 - page)]->hide();
    m_hint->setText(QString::fromUtf8(kHints[page]));
}

void ResumeLoadWindow::onContinue() {
    hideWhenTheDayRuns(m_engine.resume());
}

void ResumeLoadWindow::onLoad() {
    // Item n of each box is the number n.
    const LoadMoment moment{m_time[0]->currentIndex(), m_time[1]->currentIndex(), m_time[2]->currentIndex(),
                            m_days[1]->isChecked()};
    hideWhenTheDayRuns(m_engine.load(moment));
}

// A day that cannot run leaves the window open: the engine has said why.
void ResumeLoadWindow::hideWhenTheDayRuns(bool runs) {
    if (runs)
        hide();
    // Emitted whether or not the day runs, so the main window shows the engine's view after every
    // attempt.
    emit dayChanged();
}

} // namespace qc
