// Dialog1: building the window and its groups. What the controls do is in bell_settings_actions.cpp.
#include "bells/ui/bell_settings_window.h"

#include "bells/bell_store.h"
#include "chrome/ui/click_label.h"
#include "chrome/ui/line_frame.h"
#include "chrome/ui/look.h"
#include "chrome/ui/pressed_look.h"
#include "chrome/ui/widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <utility>

namespace qc {

namespace {

// Skin of the window face; the close label is drawn from it too.
constexpr const char* kSkin = "skin/Dialog1.png";
const QColor kFace{224, 224, 224};
const QColor kBoxGrey{238, 238, 238};
constexpr int kLineEditMargin = 3; // pixels a frameless line edit keeps free on each side of its text

// A caption placed by its top left corner, as wide and high as its text needs.
template <class Widget>
Widget* caption(QWidget* parent, const char* name, const char* text, int left, int top) {
    // Placed with an empty rectangle, then moved to the twip position and sized to its text, which
    // must be set before adjustSize.
    auto* widget = placed<Widget>(parent, QString::fromUtf8(name), QRect());
    widget->setText(QString::fromUtf8(text));
    widget->move(tw(left), tw(top));
    widget->adjustSize();
    return widget;
}

// An empty strip or group; the window's face shows through it.
QWidget* group(QWidget* parent, const char* name, const QRect& place, const char* title = nullptr) {
    // Without a title this is a plain widget; with one, it is a group box that draws the title.
    if (!title)
        return placed<QWidget>(parent, QString::fromUtf8(name), place);
    auto* box = placed<QGroupBox>(parent, QString::fromUtf8(name), place);
    box->setTitle(QString::fromUtf8(title));
    return box;
}

// The line-frame text buttons "确定" and "取消": the caption, its shadow a pixel away, the frame.
struct TextButton {
    const char* name;
    const char* shadowName;
    const char* text;
    QPoint at;       // the caption, in twips
    QPoint shadowAt; // its shadow
    int frameLeft;   // the frame runs from here 1140 twips to the right
};
// Top and bottom of both frames in twips, so each frame is 330 twips high and 1140 wide.
constexpr int kFrameTop = 3210;
constexpr int kFrameBottom = 3540;
constexpr int kFrameWidth = 1140;

// The shadow lies 15 twips to the right of the caption and 15 twips above it.
const TextButton kConfirm{"Label5", "Label6", "确定", {1620, 3300}, {1635, 3285}, 1170};
// Here the shadow is 15 twips to the right, at the caption's own height.
const TextButton kCancel{"Label7", "Label8", "取消", {3810, 3300}, {3825, 3300}, 3360};

// The box's face, a half point smaller at a time until every given text fits between its margins.
QFont fittingFace(const QLineEdit* box, const std::array<std::string, 3>& texts) {
    QFont face = box->font();
    // The room between the margins; for example, a 200-pixel box leaves 194 pixels for text.
    const int room = box->width() - 2 * kLineEditMargin;
    auto fits = [&texts, room](const QFont& f) {
        const QFontMetrics metrics(f);
        return std::all_of(texts.begin(), texts.end(),
                           [&](const std::string& t) { return metrics.horizontalAdvance(qs(t)) <= room; });
    };
    // Shrinks in steps of half a point, for example 9, 8.5, 8 and so on, and stops at 6 or below
    // even when a text still does not fit; a face set in pixels reports -1 and comes back
    // unchanged.
    while (!fits(face) && face.pointSizeF() > 6)
        face.setPointSizeF(face.pointSizeF() - 0.5);
    return face;
}

// The frame's corners in pixels; for 确定 the frame runs from 1170 to 2310 twips across and from
// 3210 to 3540 down.
QRect frameEdges(const TextButton& button) {
    return QRect(QPoint(tw(button.frameLeft), tw(kFrameTop)),
                 QPoint(tw(button.frameLeft + kFrameWidth), tw(kFrameBottom)));
}

// The caption to connect and the frame to hide when the pointer leaves.
struct BuiltButton {
    ClickLabel* label;
    LineFrame* frame;
};

BuiltButton buildTextButton(QWidget* window, const TextButton& button, const QCursor& cursor,
                            ClickSound& click) {
    // Built before the caption, so the caption, as a later sibling, is drawn above it.
    auto* shadow =
        caption<QLabel>(window, button.shadowName, button.text, button.shadowAt.x(), button.shadowAt.y());
    QPalette light = shadow->palette();
    // The shadow is drawn in the highlighted-text colour and lets every mouse event through.
    light.setColor(QPalette::WindowText, light.color(QPalette::HighlightedText));
    shadow->setPalette(light);
    shadow->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The caption answers the mouse anywhere inside its frame; its text stays at its own place.
    const QRect inside = frameEdges(button).adjusted(1, 1, -1, -1);
    auto* label = new ClickLabel(QString::fromUtf8(button.text), window);
    label->setObjectName(QString::fromUtf8(button.name));
    label->setGeometry(inside);
    // The margins move the text from the label's corner to the caption's twip position; for 确定 the
    // left margin is tw(1620) less the inner left edge.
    label->setContentsMargins(tw(button.at.x()) - inside.left(), tw(button.at.y()) - inside.top(), 0, 0);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setCursor(cursor);
    label->actAsButton();
    return {label, new LineFrame(label, frameEdges(button), click)};
}

} // namespace

// The window is 5970 by 3855 twips, and the editor is made from the program folder before any
// control exists.
BellSettingsWindow::BellSettingsWindow(const ProgramFolder& folder, Prompter& dialg, SoundPlayer& clickPlayer,
                                       QueuedNotifier& notifier, QWidget* parent)
    : SkinnedWindow(folder, 5970, 3855, parent), m_editor(folder), m_dialg(dialg), m_notifier(notifier),
      m_click(folder, clickPlayer) {
    setObjectName(QStringLiteral("Dialog1"));
    setWindowTitle(QStringLiteral("声音设定"));
    setSkin(kSkin, kFace);
    applyMask("skin/dialog1mask.bmp");
    setMouseTracking(true);

    // Every group must exist before render(), which sets the visibility, texts and checks of the
    // controls these calls create.
    buildChrome();
    buildModeStrip();
    buildKindFrame();
    buildSimpleFrame();
    buildDetailedFrame();
    buildSimpleStrip();
    buildDetailedStrip();

    render();
}

void BellSettingsWindow::buildChrome() {
    auto* title = addTitle("Label9", QStringLiteral("铃 声 设 定"), twRect(510, 90, 4995, 165));
    // At least as high as its text needs, though the rectangle gives only 165 twips.
    title->setFixedHeight(std::max(title->height(), title->sizeHint().height()));

    auto* close = addCloseLabel("Label4", twRect(5730, 90, 225, 225), QStringLiteral("×"), kSkin,
                                Qt::AllButtons, Qt::AllButtons);
    // The close label rejects the window, as 取消 does.
    connect(close, &ClickLabel::clicked, this, &QDialog::reject);

    const BuiltButton confirm = buildTextButton(this, kConfirm, programCursor(folder()), m_click);
    const BuiltButton cancel = buildTextButton(this, kCancel, programCursor(folder()), m_click);
    // Kept so that mouseMoveEvent can hide both frames.
    m_frames = {confirm.frame, cancel.frame};
    // 确定 runs confirm(), which accepts only once the settings are stored.
    connect(confirm.label, &ClickLabel::clicked, this, &BellSettingsWindow::confirm);
    connect(cancel.label, &ClickLabel::clicked, this, &QDialog::reject);
}

void BellSettingsWindow::buildModeStrip() {
    QWidget* strip = group(this, "Picture2", twRect(180, 390, 5535, 585));
    m_simpleMode = caption<QRadioButton>(strip, "Options_0", "简单方式", 570, 90);
    groupOptions({m_simpleMode, caption<QRadioButton>(strip, "Options_1", "详细方式", 3690, 90)},
                 QStringLiteral("设定方式"));
    // Checked before the connection below is made, so this starting state sends nothing to the
    // editor.
    m_simpleMode->setChecked(true);
    // The pair is exclusive: the first option turns on or off with every choice.
    connect(m_simpleMode, &QRadioButton::toggled, this, [this](bool simple) {
        // Unchecking the simple option means detailed was chosen; render then swaps the frames and
        // strips.
        m_editor.chooseMode(simple ? BellMode::Simple : BellMode::Detailed);
        render();
    });
}

void BellSettingsWindow::buildKindFrame() {
    QWidget* frame = group(this, "Frame2", twRect(270, 1050, 1845, 1575), "提示方式");
    m_soundKind = caption<QRadioButton>(frame, "Option1_1", "声音提示", 150, 390);
    groupOptions({m_soundKind, caption<QRadioButton>(frame, "Option1_2", "文字提示", 150, 900)});
    // As with the mode pair, this is set before connecting, and only the first option is
    // connected.
    m_soundKind->setChecked(true);
    connect(m_soundKind, &QRadioButton::toggled, this, [this](bool sound) {
        m_editor.chooseKind(sound ? BellKind::Sound : BellKind::Text);
        render();
    });
}

void BellSettingsWindow::buildSimpleFrame() {
    m_simpleFrame = group(this, "Frame1_0", twRect(2160, 1050, 3615, 1575), "上下课通知信息");
    const char* names[][2] = {{"Label1_1", "Text1_1"}, {"Label1_2", "Text1_2"}, {"Label1_3", "Text1_3"}};
    const char* captions[] = {"上课信息：", "下课信息：", "放学信息："};
    for (int i = 0; i < 3; ++i) {
        // The tops fall at 330, 750 and 1170 twips, 420 apart.
        const int top = 330 + 420 * i;
        auto* label =
            placed<QLabel>(m_simpleFrame, QString::fromUtf8(names[i][0]), twRect(150, top, 960, 270));
        label->setText(QString::fromUtf8(captions[i]));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Index i of m_simpleBoxes is the editor's simple value i, as renderSimple and
        // browseSimple assume.
        QLineEdit* box = m_simpleBoxes[i] =
            placed<QLineEdit>(m_simpleFrame, QString::fromUtf8(names[i][1]), twRect(1110, top, 2355, 270));
        box->setFrame(false);
        label->setBuddy(box);
        // The default end-of-day text is longer than the box in the CJK face.
        box->setFont(fittingFace(box, simpleDefaults(folder(), BellKind::Text)));
        QPalette grey = box->palette();
        grey.setColor(QPalette::Base, kBoxGrey);
        box->setPalette(grey);
        // The window's eventFilter handles hover focus, input-method state, and a double click or
        // F4 to browse.
        box->installEventFilter(this);
        box->setAccessibleDescription(QStringLiteral("声音提示时，按 F4 选择声音文件"));
        // Also fires for renderSimple's setText, which then hands the editor the value it already
        // holds.
        connect(box, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            m_editor.editSimple(static_cast<std::size_t>(i), str(text));
        });
    }
}

void BellSettingsWindow::buildDetailedFrame() {
    m_detailedFrame = group(this, "Frame1_1", twRect(2160, 1050, 3615, 1545), "上下课详细提示");
    // The lists start below the frame's caption and stay inside the frame.
    const QRect frame = m_detailedFrame->rect();
    // At least 180 twips down, and lower when the frame's caption font is taller.
    const int top = std::max(tw(180), m_detailedFrame->fontMetrics().height());
    // Inset 30 twips on each side; the height is 1320 twips or the space left above the frame's
    // bottom less a pixel, whichever is smaller.
    const QRect place(tw(30), top, frame.width() - 2 * tw(30), std::min(tw(1320), frame.height() - top - 1));
    m_soundList = placed<QListWidget>(m_detailedFrame, QStringLiteral("List1"), place);
    // Both lists share one place; ListMethod shows the one for the current kind.
    m_textList = placed<QListWidget>(m_detailedFrame, QStringLiteral("List2"), place);
    m_soundList->setAccessibleName(QStringLiteral("各节铃声"));
    m_textList->setAccessibleName(QStringLiteral("各节提示文字"));
    // Gives each list its sixteen checkable rows and its handlers.
    connectList(BellSettingsEditor::RowList::Sound);
    connectList(BellSettingsEditor::RowList::Text);
}

void BellSettingsWindow::buildSimpleStrip() {
    m_simpleStrip = group(this, "Picture1", twRect(240, 2640, 5475, 495));
    // One line of the window's font high; render sets its text by kind.
    m_hint = placed<QLabel>(m_simpleStrip, QStringLiteral("Label2"),
                            QRect(tw(120), tw(150), tw(4500), fontMetrics().height()));
    m_simpleSound = caption<QCheckBox>(m_simpleStrip, "Check3_0", "默认", 4650, 90);
    // Both simple default boxes share one place; render shows one of them by kind.
    m_simpleText = caption<QCheckBox>(m_simpleStrip, "Check3_1", "默认", 4650, 90);
    for (BellKind kind : {BellKind::Sound, BellKind::Text})
        connect(simpleBox(kind), &QCheckBox::toggled, this, [this, kind](bool on) {
            m_editor.setSimpleDefault(kind, on);
            // A full render follows each toggle, so every control shows what the editor now holds.
            render();
        });
}

void BellSettingsWindow::buildDetailedStrip() {
    m_detailedStrip = group(this, "Picture3", twRect(240, 2640, 5475, 495));
    caption<QLabel>(m_detailedStrip, "Label3", "请输入提示：", 90, 150);
    // Both entries start at the same place; the sound entry stops short of the browse button,
    // while the text entry runs across the space the button takes.
    m_soundEntry = placed<QLineEdit>(m_detailedStrip, QStringLiteral("Text2"), twRect(1200, 90, 2445, 285));
    // Wider to the left than the original's button, whose caption would not fit in the Song face here.
    m_browse = placed<QPushButton>(m_detailedStrip, QStringLiteral("LiuLan"), twRect(3720, 60, 975, 345));
    m_browse->setText(QStringLiteral("浏览……"));
    // Enter in an entry box must not press the browse button.
    m_browse->setAutoDefault(false);
    m_browse->setCursor(programCursor(folder()));
    m_soundDefault = caption<QCheckBox>(m_detailedStrip, "Check1", "默认", 4710, 120);
    m_textEntry = placed<QLineEdit>(m_detailedStrip, QStringLiteral("Text3"), twRect(1200, 90, 3405, 285));
    m_soundEntry->setAccessibleName(QStringLiteral("声音文件"));
    m_textEntry->setAccessibleName(QStringLiteral("提示文字"));
    m_textDefault = caption<QCheckBox>(m_detailedStrip, "Check2", "默认", 4710, 120);

    using RowList = BellSettingsEditor::RowList;
    const std::pair<RowList, std::pair<QLineEdit*, QCheckBox*>> lists[] = {
        {RowList::Sound, {m_soundEntry, m_soundDefault}}, {RowList::Text, {m_textEntry, m_textDefault}}};
    for (const auto& [list, controls] : lists) {
        // textChanged, which also fires on programmatic changes, only records the entry;
        // textEdited, which fires on the user's typing alone, writes the text into the current row
        // and redraws the list.
        connect(controls.first, &QLineEdit::textChanged, this,
                [this, list](const QString& text) { m_editor.setEntry(list, str(text)); });
        connect(controls.first, &QLineEdit::textEdited, this, [this, list](const QString& text) {
            m_editor.typeEntry(list, str(text));
            renderRows(list);
        });
        connect(controls.second, &QCheckBox::toggled, this, [this, list](bool on) {
            m_editor.setDetailedDefault(list, on);
            // The rows changed by the default box are redrawn, and the list goes back to its first
            // row.
            renderRows(list);
            listOf(list)->scrollToTop();
        });
    }
    connect(m_browse, &QPushButton::clicked, this, &BellSettingsWindow::browse);
}

void BellSettingsWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Outside both frames every frame is hidden; inside either one, nothing changes here.
    if (!frameEdges(kConfirm).contains(at) && !frameEdges(kCancel).contains(at))
        for (LineFrame* frame : m_frames)
            frame->hide();
    SkinnedWindow::mouseMoveEvent(event);
}

} // namespace qc
