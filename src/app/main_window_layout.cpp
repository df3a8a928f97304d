// The main window's controls at their places (twips from the window's top left corner).
#include "app/main_window.h"

#include "app/program_exit.h"
#include "app/tray_states.h"

#include "engine/lesson_engine.h"

#include "app/media_panel.h"
#include "app/progress_frame.h"
#include "chrome/ui/arrow_scroll_bar.h"
#include "chrome/ui/click_label.h"
#include "chrome/ui/ink_label.h"
#include "chrome/ui/look.h"
#include "chrome/ui/pressed_look.h"
#include "chrome/ui/widgets.h"
#include "countdown/time_strips.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

namespace qc {

namespace {

struct RowPlace {
    RowButton button;
    const char* caption;
    int left;
    int top;
};

// Indexes 1 and 5 have no place in the original layout: "计时功能" goes beside the strips it
// switches on, "事件提醒" completes the right column. "学习统计" takes the free place facing "计时功能".
constexpr RowPlace kRow[] = {
    {RowButton::Timing, "计时功能", 30, 1710},      {RowButton::Announcement, "语音报时", 30, 2340},
    {RowButton::ResumeLoad, "学习设定", 30, 2970},  {RowButton::PlanChooser, "学习计划", 30, 3600},
    {RowButton::Reminders, "事件提醒", 4680, 3600}, {RowButton::BellSettings, "铃声设定", 4680, 2340},
    {RowButton::Help, "使用帮助", 4680, 2970},      {RowButton::Statistics, "学习统计", 4680, 1710},
};

// A caption of four characters in two lines set as close as the Song face sets them; the CJK
// face's own line height would not fit two lines into the button.
class RowLabel final : public ClickLabel {
public:
    using ClickLabel::ClickLabel;

protected:
    void paintFace(QPaintEvent*) override {
        QPainter painter(this);
        drawFrame(&painter);
        painter.setPen(palette().color(QPalette::WindowText));
        const QString caption = text();
        const auto half = (caption.size() + 1) / 2;
        const int step = fontInfo().pixelSize() + 1;
        const QRect area = contentsRect();
        QRect line(area.left(), area.top() + (area.height() - 2 * step) / 2, area.width(), step);
        painter.drawText(line, Qt::AlignCenter, caption.left(half));
        painter.drawText(line.translated(0, step), Qt::AlignCenter, caption.mid(half));
    }
};

const QColor kStripRed{0x80, 0x10, 0x10};

QLineEdit* lockedBox(QWidget* parent, const QString& name, const QRect& place) {
    auto* box = placed<QLineEdit>(parent, name, place);
    box->setReadOnly(true);
    box->setFrame(false);
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

template <class Label = ClickLabel>
Label* textButton(QWidget* parent, const QString& name, const QString& text, const QRect& place) {
    auto* label = new Label(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

void MainWindow::buildButtonRow() {
    for (const RowPlace& b : kRow) {
        auto* label = new RowLabel(QString::fromUtf8(b.caption), this);
        label->setObjectName(QStringLiteral("Buttons_%1").arg(static_cast<int>(b.button)));
        label->setGeometry(twRect(b.left, b.top, 465, 435));
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setFont(songFont(9, true));
        label->setCursor(programCursor(folder()));
        giveColourLook(label, kDarkRed);
        label->actAsButton();
        connect(label, &ClickLabel::released, this, [this, button = b.button] { openWindow(button); });
    }
}

void MainWindow::buildStrips() {
    struct Strip {
        QLineEdit** box;
        const char* name;
        const char* label;
        int top;
        int height;
        int labelTop;
        const char* tip;
        const char* spoken; // the name of the label under it
    };
    static const char* const kShowTip = "单击鼠标左键显示此项信息，要用此项功能请选“计时功能”";
    const Strip strips[] = {
        {&m_Text8, "Text8", "Label10", 1260, 270, 1260, kShowTip, "显示计时信息"},
        {&m_Text6, "Text6", "Label11", 1560, 270, 1590, kShowTip, "显示倒计时信息"},
        {&m_Text7, "Text7", "Label9", 1890, 240, 1890, "单击鼠标左键显示此项信息，要用此项功能请点“开始”按钮",
         "显示学习信息"},
    };
    std::array<ClickLabel*, 3>& under = m_under;
    for (std::size_t i = 0; i < under.size(); ++i) {
        const Strip& s = strips[i];
        under[i] =
            textButton(this, QString::fromUtf8(s.label), QString(), twRect(630, s.labelTop, 3975, 255));
        under[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        under[i]->setToolTip(QString::fromUtf8(s.tip));
        under[i]->setCursor(programCursor(folder()));
        under[i]->setAccessibleName(QString::fromUtf8(s.spoken));
        under[i]->actAsButton();

        auto* box = lockedBox(this, QString::fromUtf8(s.name), twRect(630, s.top, 3975, s.height));
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, kStripRed);
        palette.setColor(QPalette::Text, Qt::white);
        box->setPalette(palette);
        box->setToolTip(QStringLiteral("单击鼠标左键隐藏此项信息"));
        box->installEventFilter(this);
        box->setFocusPolicy(Qt::TabFocus);
        box->hide();
        *s.box = box;
    }
    onLeftClick(under[0], [this] { m_parts.strips.showCountingAgain(); });
    onLeftClick(under[1], [this] { m_parts.strips.showCountdownAgain(); });
    onLeftClick(under[2], [this] {
        m_engine.showStudyStrip();
        render();
    });
}

void MainWindow::onLeftClick(ClickLabel* label, std::function<void()> action) {
    connect(label, &ClickLabel::clicked, this, [action = std::move(action)](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            action();
    });
}

void MainWindow::buildDay() {
    // Wider to the left than the Song bitmap face needed: the longest status in the bold CJK face
    // is 168 pixels.
    m_Label8 = textButton<InkLabel>(this, QStringLiteral("Label8"), QString(), twRect(990, 2190, 2655, 180));
    m_Label8->setFont(songFont(9, true));
    m_Label8->setTextFormat(Qt::PlainText); // today's plan names the student's own subjects
    m_Label8->setToolTip(QStringLiteral("单击我载入课堂进度"));
    m_Label8->setCursor(programCursor(folder()));
    m_Label8->actAsButton();
    connect(m_Label8, &ClickLabel::released, this, &MainWindow::onStatusLine);

    m_Command1 = makePictureButton(this, folder(), m_click, QStringLiteral("Picture1"),
                                   QStringLiteral("Command1"), twRect(2700, 2610, 885, 435));
    m_Command2 = makePictureButton(this, folder(), m_click, QStringLiteral("Picture2"),
                                   QStringLiteral("Command2"), twRect(3660, 2610, 885, 435));
    m_Command1->actAsButton();
    m_Command2->actAsButton();
    connect(m_Command1, &ClickLabel::clicked, this, &MainWindow::onCommand1);
    connect(m_Command2, &ClickLabel::clicked, this, &MainWindow::onCommand2);

    auto* frame3 = new QGroupBox(QStringLiteral("现在用时"), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    frame3->setGeometry(twRect(2700, 3060, 1905, 885));
    m_Text3 = lockedBox(frame3, QStringLiteral("Text3"), twRect(900, 255, 480, 255));
    m_Text5 = lockedBox(frame3, QStringLiteral("Text5"), twRect(900, 555, 480, 255));
    const std::pair<const char*, int> captions[] = {{"上课用时", 270}, {"下课用时", 570}};
    for (const auto& [text, top] : captions) {
        auto* caption = new QLabel(QString::fromUtf8(text), frame3);
        caption->setGeometry(twRect(105, top, 780, 240));
        caption->setBuddy(top == captions[0].second ? m_Text3 : m_Text5);
        (new QLabel(QStringLiteral("分钟"), frame3))->setGeometry(twRect(1440, top, 420, 240));
    }
    for (QLineEdit* box : {m_Text3, m_Text5})
        box->setAlignment(Qt::AlignCenter);

    m_Text4 = lockedBox(this, QStringLiteral("Text4"), twRect(3690, 3030, 285, 255));
    m_Text4->setAlignment(Qt::AlignCenter);
    m_Text4->installEventFilter(this);
    m_Text4->setFocusPolicy(Qt::ClickFocus);
    m_Text4->setAccessibleName(QStringLiteral("秒"));

    m_PicProgress = new ProgressFrame(this);
    m_PicProgress->setObjectName(QStringLiteral("PicProgress"));
    m_PicProgress->setGeometry(twRect(660, 3900, 3945, 375));
    m_PicProgress->setAccessibleName(QStringLiteral("课堂进度"));

    m_panel = new MediaPanel(this, folder(), {m_parts.med, m_parts.dialg, m_click},
                             m_Command1->parentWidget(), m_Command2->parentWidget());
}

void MainWindow::buildSettings() {
    m_Frame1 = new QGroupBox(QStringLiteral("课程选择"), this);
    m_Frame1->setObjectName(QStringLiteral("Frame1"));
    m_Frame1->setGeometry(twRect(660, 2370, 2025, 645));
    m_Frame2 = new QGroupBox(QStringLiteral("课程时间设定"), this);
    m_Frame2->setObjectName(QStringLiteral("Frame2"));
    m_Frame2->setGeometry(twRect(660, 3060, 2025, 885));

    struct Row {
        QGroupBox* frame;
        QComboBox** box;
        const char* name;
        int items;
        const char* text;
        int top;
        const char* before; // Label99(caption)
        const char* after;  // Label99(caption + 1)
        std::size_t caption;
    };
    const Row rows[] = {
        {m_Frame1, &m_KESHI, "KESHI", 8, "8", 255, "课时选择", "课时", 1},
        {m_Frame2, &m_Text1, "Text1", 99, kDefaultLessonLength, 225, "上课时间", "分钟", 3},
        {m_Frame2, &m_Text2, "Text2", 99, "10", 525, "下课时间", "分钟", 5},
    };
    for (const Row& r : rows) {
        auto* box = new QComboBox(r.frame);
        box->setObjectName(QString::fromUtf8(r.name));
        box->setGeometry(twRect(900, r.top, 675, 300));
        // InitKESHI, in one insertion and before the box has a text field: item by item, or into
        // an editable box, each insertion lays the box's text out again.
        QStringList items;
        for (int i = 1; i <= r.items; ++i)
            items.append(QString::number(i));
        box->addItems(items);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setEditText(QString::fromUtf8(r.text));
        connect(box, &QComboBox::activated, this, [this, box] {
            // Leaving an edited box reports its text as a choice too: Tab goes on where it sent
            // the focus.
            const QWidget* focus = QApplication::focusWidget();
            if (!focus || focus == box || box->isAncestorOf(focus) || focus->window() != this)
                ParkFocus();
        });
        *r.box = box;
        const std::pair<const char*, QRect> captions[] = {{r.before, twRect(105, r.top + 45, 780, 240)},
                                                          {r.after, twRect(1635, r.top + 45, 360, 240)}};
        for (std::size_t i = 0; i < 2; ++i) {
            auto* label = new QLabel(QString::fromUtf8(captions[i].first), r.frame);
            label->setObjectName(QStringLiteral("Label99_%1").arg(r.caption + i));
            label->setGeometry(captions[i].second);
            m_Label99[r.caption + i] = label;
        }
        m_Label99[r.caption]->setBuddy(box);
    }
}

void MainWindow::buildCorner() {
    // Drawn by their ink: the CJK face's "一" sits left in its advance and would touch the box.
    auto* minWin = textButton<InkLabel>(this, QStringLiteral("MinWin"), QStringLiteral("一"),
                                        twRect(4620, 4230, 225, 255));
    auto* closeWin = textButton<InkLabel>(this, QStringLiteral("CloseWin"), QStringLiteral("X"),
                                          twRect(4920, 4230, 225, 255));
    minWin->setAccessibleName(QStringLiteral("最小化"));
    // It ends the program at once, unlike Command2's "退出", which asks first.
    closeWin->setAccessibleName(QStringLiteral("直接退出"));
    for (ClickLabel* label : {minWin, closeWin}) {
        label->actAsButton();
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setFont(songFont(10.5, true));
        label->setCursor(programCursor(folder()));
    }
    giveColourLook(minWin, Qt::black);
    giveColourLook(closeWin, Qt::black, Qt::LeftButton);
    connect(minWin, &ClickLabel::released, m_places, &TrayStates::goToTray);
    connect(closeWin, &ClickLabel::released, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            m_exit->endProgram();
    });
}

// Two scrollers below the window's lower edge: the focus rests there, and the arrow keys then
// change the length boxes.
void MainWindow::buildFocusParking() {
    m_HScroll1 = new ArrowScrollBar(this);
    m_HScroll2 = new ArrowScrollBar(this);
    m_HScroll1->setObjectName(QStringLiteral("HScroll1"));
    m_HScroll2->setObjectName(QStringLiteral("HScroll2"));
    int top = height() + tw(300);
    for (QScrollBar* bar : {m_HScroll1, m_HScroll2}) {
        bar->setRange(0, 60);
        bar->setGeometry(0, top, tw(1200), tw(255));
        top += tw(300);
    }
    // Where the focus rests it sets the lesson's length, as the second one the break's.
    m_HScroll1->setAccessibleName(QStringLiteral("上课时间"));
    m_HScroll2->setAccessibleName(QStringLiteral("下课时间"));
    connect(m_HScroll1, &QScrollBar::valueChanged, this,
            [this](int value) { m_Text1->setEditText(QString::number(value)); });
    connect(m_HScroll2, &QScrollBar::valueChanged, this,
            [this](int value) { m_Text2->setEditText(QString::number(value)); });
}

// Tab follows the layout: the left column, the centre from top to bottom, the right column, the
// corner; the parking place closes the round. A strip takes the place of the label under it while
// it shows. The seconds box parks the focus when it gets it, so Tab passes it by.
void MainWindow::buildTabChain() {
    const char* const chain[] = {"Buttons_1", "Buttons_2", "Buttons_3", "Buttons_4", "Label10",   "Text8",
                                 "Label11",   "Text6",     "Label9",    "Text7",     "Label8",    "Command3",
                                 "KESHI",     "Command1",  "Command2",  "Label2_0",  "Label2_1",  "HScroll4",
                                 "Text1",     "Text3",     "Text2",     "Text5",     "Buttons_8", "Buttons_6",
                                 "Buttons_7", "Buttons_5", "MinWin",    "CloseWin",  "HScroll1"};
    QWidget* previous = nullptr;
    for (const char* name : chain) {
        auto* next = findChild<QWidget*>(QString::fromLatin1(name));
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

} // namespace qc
