#include "announce/ui/announcement_settings_window.h"

#include "announce/announcement_model.h"
#include "chrome/ui/click_label.h"
#include "chrome/ui/look.h"
#include "chrome/ui/pressed_look.h"
#include "chrome/ui/widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace qc {

namespace {

constexpr const char* kSkin = "skin/Dialog6.png";
const QColor kFace{224, 224, 224};
// The run frame is taller than laid out, to hold its two rows under a caption in the CJK face; the
// hours frame keeps its bottom level with it and the button strip moves down as far.
constexpr int kLowered = 135;
constexpr int kRunFrameHeight = 825 + kLowered;

// Gives a button the width its caption needs in the CJK face and the height of one line of it,
// centred on the row it was laid out in: the rows are closer than the face's full button height.
void fitOnRow(QAbstractButton* button, const QRect& row) {
    const int height = std::max(row.height(), button->fontMetrics().height() + 1);
    button->setGeometry(row.x(), row.center().y() - height / 2,
                        std::max(row.width(), button->sizeHint().width()), height);
}

// An option button laid out by its top left corner on a row of the usual 255 twips.
QRadioButton* option(QWidget* parent, const QString& name, const char* text, int left, int top) {
    auto* button = placed<QRadioButton>(parent, name, qs(text), {});
    fitOnRow(button, twRect(left, top, 0, 255));
    return button;
}

// The hour boxes: 8 rows of 3 in reading order, rows from 390 down to 2940 twips.
QRect hourBoxPlace(int box) {
    constexpr int kColumns[] = {210, 1260, 2430};
    const int row = (box - 1) / 3;
    return twRect(kColumns[(box - 1) % 3], 390 + (2940 - 390) * row / 7, 975, 180);
}

template <class Widget> void setChecked(Widget* widget, bool on) {
    const QSignalBlocker quiet(widget);
    widget->setChecked(on);
}

} // namespace

AnnouncementSettingsWindow::AnnouncementSettingsWindow(const ProgramFolder& folder,
                                                       HourAnnouncement& announcement,
                                                       const AnnouncementParts& parts, QWidget* parent)
    : SkinnedWindow(folder, 7230, 4545, parent),
      m_model(std::make_unique<AnnouncementModel>(folder, announcement, parts)) {
    setObjectName(QStringLiteral("Dialog6"));
    setWindowTitle(QStringLiteral("语音报时"));
    setSkin(kSkin, kFace);
    applyMask("skin/voicemask.bmp");

    buildChrome();
    buildModes();
    buildKindFrame();
    buildRunFrame();
    buildHoursFrame();
    buildButtons();
    render();
}

AnnouncementSettingsWindow::~AnnouncementSettingsWindow() = default;

void AnnouncementSettingsWindow::buildChrome() {
    addTitle("Label2", QStringLiteral("报 时 设 定"), twRect(480, 120, 6255, 285));

    auto* close = addCloseLabel("Label4", twRect(6960, 90, 225, 225), QStringLiteral("×"), kSkin);
    connect(close, &ClickLabel::clicked, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            finish(WindowAfter::Close);
    });
}

void AnnouncementSettingsWindow::buildModes() {
    // The mode buttons lie on the window over the frame's area, not inside it: a disabled frame
    // leaves them usable, and choosing one frees the frames again.
    m_modeFrame = placed<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("报时方式"),
                                    twRect(210, 450, 3105, 1305));
    const char* captions[] = {"不报时", "整点报时(每隔一整点就报时）", "定点报时（在指定的时间报时）"};
    const int tops[] = {750, 1080, 1350};
    for (int mode = 0; mode < 3; ++mode)
        m_modes[mode] = option(this, QStringLiteral("Option1_%1").arg(mode), captions[mode], 420, tops[mode]);
    bindOptions(
        m_modes, AnnounceMode::Off,
        [this](AnnounceMode mode) {
            m_model->chooseMode(mode);
            render();
        },
        m_modeFrame->title());
}

void AnnouncementSettingsWindow::buildKindFrame() {
    m_kindFrame = placed<QGroupBox>(this, QStringLiteral("Frame2"), QStringLiteral("提醒方式"),
                                    twRect(210, 1830, 3105, 1095));
    const char* captions[] = {"语音提示方式", "文字提示方式"};
    for (int tag = 1; tag <= 2; ++tag)
        m_kinds[tag - 1] = option(m_kindFrame, QStringLiteral("Option2_%1").arg(tag), captions[tag - 1], 270,
                                  360 + 270 * (tag - 1));
    bindOptions(m_kinds, OutputKind::Voice, [this](OutputKind kind) {
        m_model->chooseKind(kind);
        render();
    });
}

void AnnouncementSettingsWindow::buildRunFrame() {
    m_runFrame = placed<QGroupBox>(this, QStringLiteral("Frame5"), QStringLiteral("运行环境"),
                                   twRect(210, 2970, 3105, kRunFrameHeight));
    const char* captions[] = {"Windows 启动时自动运行", "启动本软件时运行"};
    for (int tag = 1; tag <= 2; ++tag)
        m_places[tag - 1] = option(m_runFrame, QStringLiteral("Wins_%1").arg(tag), captions[tag - 1], 300,
                                   210 + 300 * (tag - 1));
    bindOptions(m_places, RunPlace::AtLogon, [this](RunPlace place) {
        m_model->chooseRunPlace(place);
        render();
    });
    // The frame's caption in the CJK face reaches below the first row: both rows move under it.
    const int below = std::max(0, m_runFrame->contentsRect().top() - m_places[0]->y());
    for (QRadioButton* place : m_places)
        place->move(place->x(), place->y() + below);
}

void AnnouncementSettingsWindow::buildHoursFrame() {
    m_hoursFrame = placed<QGroupBox>(this, QStringLiteral("Frame3"), QStringLiteral("定点报时"),
                                     twRect(3360, 450, 3585, 3345 + kLowered));
    for (int box = 1; box <= HourBoxes::kCount; ++box) {
        auto* check = new QCheckBox(QString::fromStdString(hourCaption(box)), m_hoursFrame);
        check->setObjectName(QStringLiteral("Check_%1").arg(box));
        fitOnRow(check, hourBoxPlace(box));
        m_hourBoxes[box - 1] = check;
        connect(check, &QCheckBox::clicked, this, [this, box](bool on) {
            m_model->setHour(box, on);
            render();
        });
    }
}

void AnnouncementSettingsWindow::buildButtons() {
    auto* strip = new QLabel(this);
    strip->setObjectName(QStringLiteral("Label1"));
    strip->setGeometry(twRect(210, 3840 + kLowered, 6735, 375));
    strip->setFrameStyle(QFrame::Box | QFrame::Plain);
    struct Spec {
        const char* name;
        const char* text;
        int left;
        void (AnnouncementSettingsWindow::*action)();
    };
    const Spec specs[] = {{"Command1", "好啦", 1020, &AnnouncementSettingsWindow::confirm},
                          {"Command2", "取消", 5040, &AnnouncementSettingsWindow::cancel}};
    for (const Spec& spec : specs) {
        auto* button = new QPushButton(QString::fromUtf8(spec.text), this);
        button->setObjectName(QString::fromUtf8(spec.name));
        button->setGeometry(twRect(spec.left, 3870 + kLowered, 975, 315));
        button->setAutoDefault(false);
        button->setStyleSheet(
            QStringLiteral("QPushButton{background:rgb(224,224,224);border:1px solid #808080;}"
                           "QPushButton:pressed{background:#c8c8c8;}"));
        button->setCursor(programCursor(folder()));
        connect(button, &QPushButton::clicked, this, spec.action);
    }
}

void AnnouncementSettingsWindow::begin(const VoiceStart& start) {
    m_model->begin(start);
    render();
}

void AnnouncementSettingsWindow::render() {
    const AnnouncementModel& model = *m_model;
    showOption(m_modes, AnnounceMode::Off, model.mode());
    showOption(m_kinds, OutputKind::Voice, model.kind());
    showOption(m_places, RunPlace::AtLogon, model.runPlace());
    const Enabling& use = model.enabling();
    m_modeFrame->setEnabled(use.modeFrame);
    m_kindFrame->setEnabled(use.kindFrame);
    m_hoursFrame->setEnabled(use.hoursFrame);
    m_runFrame->setEnabled(use.runFrame);
    for (QRadioButton* kind : m_kinds)
        kind->setEnabled(use.kindButtons);
    for (QRadioButton* place : m_places)
        place->setEnabled(use.runButtons);
    for (int box = 1; box <= HourBoxes::kCount; ++box) {
        setChecked(m_hourBoxes[box - 1], model.hours().ticked(box));
        m_hourBoxes[box - 1]->setEnabled(use.hourBoxes);
    }
}

void AnnouncementSettingsWindow::confirm() {
    const WindowAfter after = m_model->confirm();
    render();
    finish(after);
}

void AnnouncementSettingsWindow::cancel() {
    finish(m_model->cancel());
}

// Esc and the window manager's close act as "取消".
void AnnouncementSettingsWindow::reject() {
    cancel();
}

void AnnouncementSettingsWindow::finish(WindowAfter after) {
    if (after == WindowAfter::Stay)
        return;
    if (after == WindowAfter::Hide) {
        done(Accepted);
        return;
    }
    // Closed for good: the announcement ends with the window.
    m_model->closed();
    done(Rejected);
    deleteLater();
}

} // namespace qc
