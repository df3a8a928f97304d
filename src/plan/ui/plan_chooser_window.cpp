/*
 * Builds the modal chooser that leads either to the plan wizard or to the plan board. The
 * constructor skins and masks the window, lays out two framed boxes with a red description label
 * inside the second, and adds two clickable choices. A HoverLook ties each choice to its own hint
 * text for that label. A click on a choice runs the wizard's or the board's own modal loop to its
 * end and then calls returnTo with the chooser, so control comes back here before the next choice.
 */
#include "plan/ui/plan_chooser_window.h"

#include "chrome/ui/click_label.h"
#include "chrome/ui/hover_look.h"
#include "chrome/ui/look.h"
#include "chrome/ui/popup_owner.h"
#include "chrome/ui/pressed_look.h"
#include "chrome/ui/widgets.h"
#include "plan/ui/plan_board_window.h"
#include "plan/ui/plan_wizard_window.h"

namespace qc {

namespace {

// Moves over a box reach the window, which then shows its description again.
QLabel* addBox(QWidget* parent, const char* name, const QRect& place, bool framed) {
    auto* box = placed<QLabel>(parent, QString::fromUtf8(name), place);
    box->setFrameStyle(framed ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    box->setMouseTracking(true);
    return box;
}

} // namespace

PlanChooserWindow::PlanChooserWindow(const ProgramFolder& folder, const Clock& clock, Prompter& prompter,
                                     QWidget* parent)
    : SkinnedWindow(folder, 5370, 2430, parent), m_clock(clock), m_prompter(prompter) {
    setObjectName(QStringLiteral("Plan"));
    setWindowTitle(QStringLiteral("学习计划"));
    applyMask("skin/planmask.bmp");
    setSkin("skin/Plan.png", QColor(0xF3, 0xEE, 0xDF));

    auto* title = new QLabel(QStringLiteral("学 习 计 划"), this);
    title->setObjectName(QStringLiteral("Label5"));
    title->setGeometry(twRect(300, 45, 4770, 315));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(songFont(12, true));
    addCloseMark();

    addBox(this, "Label1", twRect(300, 600, 4770, 540), true);
    addBox(this, "Label2", twRect(300, 1260, 4770, 1020), true);
    // The unframed hint sits inside Label2's frame. Its x range of 420 to 4950 and y range of 1320
    // to 2220 fall within Label2's 300 to 5070 and 1260 to 2280, so the red text reads as Label2's
    // content.
    QLabel* hint = addBox(this, "Label3", twRect(420, 1320, 4530, 900), false);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setTextColour(hint, Qt::red);
    hint->setText(QString::fromUtf8(kDescription));

    // The look is given the hint label and the full description, and each add pairs one choice
    // with its own hint text.
    auto* look = new HoverLook(this, hint, QString::fromUtf8(kDescription));
    look->add(addChoice(0, QStringLiteral("创建计划"), 780), QString::fromUtf8(kCreateHint));
    look->add(addChoice(1, QStringLiteral("查看计划"), 3150), QString::fromUtf8(kViewHint));
}

void PlanChooserWindow::addCloseMark() {
    auto* close = addCloseLabel("Label4", twRect(5115, 90, 225, 225), QStringLiteral("×"), "skin/Plan.png");
    close->setFont(songFont(12, true));
    connect(close, &ClickLabel::clicked, this, [this](Qt::MouseButton button) {
        // Only a left click closes the chooser; other buttons are ignored.
        if (button == Qt::LeftButton)
            reject();
    });
}

ClickLabel* PlanChooserWindow::addChoice(int index, const QString& text, int left) {
    auto* choice = new ClickLabel(text, this);
    choice->setObjectName(QStringLiteral("Plan_%1").arg(index));
    choice->setGeometry(twRect(left, 720, 1440, 300));
    choice->setAlignment(Qt::AlignCenter);
    choice->setFont(songFont(10.5, true));
    choice->setCursor(programCursor(folder()));
    choice->actAsButton();
    // The button is not checked here, so any mouse button picks the choice. Index 0 opens the
    // wizard and every other index opens the board.
    connect(choice, &ClickLabel::clicked, this, [this, index](Qt::MouseButton) {
        if (index == 0)
            openWizard();
        else
            openBoard();
    });
    return choice;
}

void PlanChooserWindow::openWizard() {
    PlanWizardWindow wizard(folder(), m_clock, m_prompter, this);
    // exec blocks until the wizard closes, and its accept or reject result is not read.
    wizard.exec();
    returnTo(this);
}

void PlanChooserWindow::openBoard() {
    runPlanBoard(folder(), m_clock, m_prompter, this);
    returnTo(this);
}

void openPlanChooser(const ProgramFolder& folder, const Clock& clock, Prompter& prompter, QWidget* parent) {
    PlanChooserWindow chooser(folder, clock, prompter, parent);
    // Does the same as openStudyPlan: the chooser is built on the stack and exec blocks until it
    // closes.
    chooser.exec();
}

} // namespace qc
