/*
 * Shows the help window: a skinned frame with a title and close label, a combo box of the topics,
 * a close button and a read-only text box. Picking an entry makes the HelpPage choose that topic,
 * and render copies the page's topic and text back into the combo and the box, turning CR LF into
 * LF. Focus that enters the text box moves to a scroll bar below the window's edge, which carries
 * the accessible name.
 */
#include "help/ui/help_window.h"

#include "chrome/ui/click_label.h"
#include "chrome/ui/look.h"
#include "chrome/ui/pick_list.h"
#include "chrome/ui/pressed_look.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace qc {

namespace {

const QColor kButtonFace{224, 224, 224};

// The texts break lines with CR LF; the text box wants a bare line feed.
QString shownText(const std::string& text) {
    return qs(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

HelpWindow::HelpWindow(const ProgramFolder& folder, QWidget* parent)
    : SkinnedWindow(folder, 7260, 5700, parent) {
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(QStringLiteral("帮助"));
    applyMask("skin/helpmask.bmp");
    setSkin("skin/Help.png", Qt::white);
    buildTitle();
    buildChooser();
    buildText();
    // Comes last because it uses m_Combo1 and m_Text1, which buildChooser and buildText create.
    render();
}

void HelpWindow::buildTitle() {
    addTitle("Label2", QStringLiteral("帮   助"), twRect(480, 120, 5985, 165));

    auto* close = addCloseLabel("Label4", twRect(6960, 90, 195, 195), QStringLiteral("×"), "skin/Help.png");
    connect(close, &ClickLabel::released, this, &HelpWindow::reject);
}

void HelpWindow::buildChooser() {
    auto* prompt = new QLabel(QStringLiteral("请选择要获得的帮助信息："), this);
    prompt->setObjectName(QStringLiteral("Label1"));
    prompt->move(tw(210), tw(510));
    prompt->adjustSize();

    m_Combo1 = new QComboBox(this);
    m_Combo1->setObjectName(QStringLiteral("Combo1"));
    m_Combo1->setGeometry(twRect(2370, 420, 3345, 300));
    m_Combo1->setAccessibleName(prompt->text());
    prompt->setBuddy(m_Combo1);
    // Added in enum order, so a combo index equals the topic's value, which choose and render rely
    // on.
    for (int i = 0; i < kHelpTopicCount; ++i)
        m_Combo1->addItem(qs(helpEntry(static_cast<HelpTopic>(i))));
    speakPicks(m_Combo1);
    // activated fires on a user's choice even of the current entry, so choosing it again replaces
    // the text with that topic's text.
    connect(m_Combo1, &QComboBox::activated, this, &HelpWindow::choose);

    auto* close = new QPushButton(QStringLiteral("关  闭"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setGeometry(twRect(5760, 420, 1215, 315));
    QPalette palette = close->palette();
    palette.setColor(QPalette::Button, kButtonFace);
    close->setPalette(palette);
    close->setCursor(programCursor(folder()));
    connect(close, &QPushButton::clicked, this, &HelpWindow::reject);
}

void HelpWindow::buildText() {
    m_Text1 = new QPlainTextEdit(this);
    m_Text1->setObjectName(QStringLiteral("Text1"));
    m_Text1->setGeometry(twRect(180, 780, 6825, 4605));
    m_Text1->setReadOnly(true);
    m_Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_Text1->viewport()->setCursor(Qt::ArrowCursor);
    QPalette palette = m_Text1->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    m_Text1->setPalette(palette);
    m_Text1->installEventFilter(this);

    m_ss111 = new QScrollBar(Qt::Horizontal, this);
    m_ss111->setObjectName(QStringLiteral("ss111"));
    // It lies below the window's bottom edge, out of sight.
    m_ss111->setGeometry(0, height() + tw(300), tw(1200), tw(255));
    // The focus rests here instead of on the text: a screen reader names the place.
    m_ss111->setAccessibleName(QStringLiteral("帮助信息"));
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_Text1)
        return SkinnedWindow::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn)
        m_ss111->setFocus();
    // Returning false still lets the text box handle the event; focus is only handed on.
    return false;
}

void HelpWindow::choose(int index) {
    // activated can report -1, and such an index is dropped before it is cast to a HelpTopic.
    if (index < 0 || index >= kHelpTopicCount)
        return;
    m_page.choose(static_cast<HelpTopic>(index));
    render();
}

void HelpWindow::render() {
    // setCurrentIndex does not emit activated, so rendering does not call choose again.
    m_Combo1->setCurrentIndex(static_cast<int>(m_page.topic()));
    m_Text1->setPlainText(shownText(m_page.text()));
}

} // namespace qc
