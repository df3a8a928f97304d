#include "reminders/ui/reminder_entry_window.h"

#include "chrome/ui/click_label.h"
#include "chrome/ui/look.h"
#include "chrome/ui/pressed_look.h"
#include "chrome/ui/widgets.h"
#include "reminders/reminder_entry.h"
#include "reminders/ui/stretched_mask.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimeEdit>
#include <QValidator>
#include <QVariantAnimation>

namespace qc {

namespace {

constexpr const char* kMaskFile = "skin/shijianmask.bmp";
// Grows or shrinks the window a pixel at a time, in about a third of a second.
constexpr int kResizeMilliseconds = 300;

// Holds a prompt to its characters (not bytes, not UTF-16 units): of a paste or a committed phrase
// that would pass the limit, the characters that fit are kept.
class PromptLength final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int& cursor) const override {
        std::size_t at = str(text.left(cursor)).size();
        std::optional<std::string> fitted = fittedPrompt(str(text), at);
        if (!fitted)
            return Invalid;
        text = qs(*fitted);
        cursor = static_cast<int>(qs(fitted->substr(0, at)).size());
        return Acceptable;
    }
};

// An input method's committed word goes in whole or not at all: cut to the characters that fit, it
// would be another word. A commit that does not fit is refused with the bell.
class WholeCommits final : public QObject {
public:
    explicit WholeCommits(QLineEdit* box) : QObject(box), m_box(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::InputMethod)
            return false;
        auto* input = static_cast<QInputMethodEvent*>(event);
        const auto characters = [](const QString& text) { return text.toUcs4().size(); };
        const auto kept = characters(m_box->text()) - characters(m_box->selectedText());
        const auto total = kept + characters(input->commitString());
        if (input->commitString().isEmpty() || total <= qsizetype{ReminderEntry::kMaxPromptCharacters})
            return false;
        input->setCommitString(QString());
        QApplication::beep();
        return false;
    }

private:
    QLineEdit* m_box;
};

// A click into a section of the time selects it, as Tab does, so a typed digit replaces the
// section ("4", not "14").
class SectionTimeEdit final : public QTimeEdit {
public:
    SectionTimeEdit(QTime time, QWidget* parent) : QTimeEdit(time, parent) {
        lineEdit()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != lineEdit() || event->type() != QEvent::MouseButtonRelease ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return QTimeEdit::eventFilter(watched, event);
        // The editor's own release first: it may still move the cursor or drop a selection.
        watched->event(event);
        setSelectedSection(currentSection());
        return true;
    }
};

} // namespace

ReminderEntryWindow::ReminderEntryWindow(const ProgramFolder& folder, ClosingNotifier& notifier,
                                         QWidget* parent)
    : SkinnedWindow(folder, 3600, ReminderEntry::kFirstHeight, parent),
      m_entry(std::make_unique<ReminderEntry>()), m_notifier(notifier) {
    setObjectName(QStringLiteral("SetTimeS"));
    setWindowTitle(QString::fromUtf8(ReminderEntry::kTitle));
    m_face = programPicture(folder, "skin/SetTimeS.png");
    const QString mask = programFile(folder, kMaskFile);
    if (FileExists(str(mask))) {
        m_mask = maskRegion(mask);
        m_maskHeight = m_mask.boundingRect().bottom() + 1;
    }
    buildTop();
    buildButtons();
    buildTimePanel();
    resizeEvent(nullptr);
}

ReminderEntryWindow::~ReminderEntryWindow() = default;

void ReminderEntryWindow::buildTop() {
    addTitle<ClickLabel>("Label7", QString::fromUtf8(ReminderEntry::kTitle), twRect(300, 90, 2865, 210));

    // The skin carries the close mark.
    auto* close = addCloseLabel("Label6", twRect(3180, 60, 285, 255), QString());
    connect(close, &ClickLabel::clicked, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            reject();
    });

    m_dateLine = placed<QLabel>(this, QStringLiteral("Label1"), QString(), twRect(240, 420, 3120, 255));
    placed<QLabel>(this, QStringLiteral("Label2"), qs("提示语："), twRect(240, 765, 780, 255));
    m_prompt = new QLineEdit(this);
    m_prompt->setObjectName(QStringLiteral("Text1"));
    m_prompt->setGeometry(twRect(1020, 735, 2340, 300));
    m_prompt->setValidator(new PromptLength(m_prompt));
    new WholeCommits(m_prompt);
    m_prompt->setAccessibleName(QStringLiteral("提示语"));
    connect(m_prompt, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_entry->setPrompt(str(text)); });
}

void ReminderEntryWindow::buildButtons() {
    auto* ok = placed<QPushButton>(this, QStringLiteral("Command1_0"), QStringLiteral("好啦"),
                                   twRect(240, 1110, 900, 300));
    auto* leave = placed<QPushButton>(this, QStringLiteral("Command1_1"), QStringLiteral("离开"),
                                      twRect(1350, 1110, 900, 300));
    m_sizeButton = placed<QPushButton>(this, QStringLiteral("Command2"), qs(m_entry->sizeCaption()),
                                       twRect(2460, 1110, 900, 300));
    for (QPushButton* b : {ok, leave, m_sizeButton}) {
        b->setCursor(programCursor(folder()));
        b->setAutoDefault(false);
    }
    connect(ok, &QPushButton::clicked, this, &ReminderEntryWindow::confirm);
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_sizeButton, &QPushButton::clicked, this, &ReminderEntryWindow::changeSize);

    m_resize = new QVariantAnimation(this);
    m_resize->setObjectName(QStringLiteral("resizeStep"));
    m_resize->setDuration(kResizeMilliseconds);
    connect(m_resize, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& h) { setFixedHeight(h.toInt()); });
    connect(m_resize, &QVariantAnimation::finished, this, &ReminderEntryWindow::finishSizeChange);
}

void ReminderEntryWindow::buildTimePanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Picture1"));
    panel->setGeometry(twRect(120, 1500, 3360, 780));
    placed<QLabel>(panel, QStringLiteral("Label3"), qs("输入时间："), twRect(120, 75, 900, 255));
    m_time = new SectionTimeEdit(QTime(0, 0, 0), panel);
    m_time->setObjectName(QStringLiteral("DTime"));
    m_time->setDisplayFormat(QStringLiteral("H:mm:ss"));
    m_time->setGeometry(twRect(1020, 45, 1500, 300));
    m_time->setAccessibleName(QStringLiteral("输入时间"));
    connect(m_time, &QTimeEdit::timeChanged, this,
            [this](QTime t) { m_entry->setTime(t.hour(), t.minute(), t.second()); });
    auto* note =
        placed<QLabel>(panel, QStringLiteral("Label4"), qs("注意：从左到右分别是：\"时\",\"分\",\"秒\""),
                       twRect(120, 435, 3180, 255));
    setTextColour(note, Qt::red);
}

bool ReminderEntryWindow::enterFor(int year, int month, int day) {
    m_entry->openFor(DateTime{year, month, day});
    m_dateLine->setText(qs(m_entry->dateLine()));
    m_prompt->setFocus();
    return exec() == QDialog::Accepted;
}

void ReminderEntryWindow::confirm() {
    // Once the notice is closed the prompt takes the keys again.
    auto refocus = [prompt = QPointer<QLineEdit>(m_prompt)] {
        if (prompt)
            prompt->setFocus();
    };
    switch (m_entry->confirm(folder())) {
    case ReminderEntry::Outcome::Saved:
        accept();
        return;
    case ReminderEntry::Outcome::PromptMissing:
        m_notifier.showNotice(ReminderEntry::kEmptyPrompt, ReminderEntry::kTitle, refocus);
        return;
    case ReminderEntry::Outcome::NotStored: // the window stays, so the prompt is not lost
        m_notifier.showNotice(calendarNotStored(folder()), ReminderEntry::kTitle, refocus);
        return;
    }
}

void ReminderEntryWindow::changeSize() {
    // The face of the state to come shows while the window grows or shrinks.
    const bool expanding = !m_entry->expanded();
    m_face = programPicture(folder(), expanding ? "skin/shijian.jpg" : "skin/shijianmax.jpg");
    m_sizeButton->setEnabled(false);
    m_resize->setStartValue(height());
    m_resize->setEndValue(tw(expanding ? ReminderEntry::kExpandedHeight : ReminderEntry::kCollapsedHeight));
    m_resize->start();
}

void ReminderEntryWindow::finishSizeChange() {
    m_entry->setExpanded(!m_entry->expanded());
    setFixedHeight(tw(m_entry->heightTwips()));
    m_sizeButton->setText(qs(m_entry->sizeCaption()));
    m_sizeButton->setEnabled(true);
    update();
}

void ReminderEntryWindow::paintEvent(QPaintEvent*) {
    // At its own size from the top: a growing window uncovers the picture instead of stretching it.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(0, 0, m_face);
}

void ReminderEntryWindow::resizeEvent(QResizeEvent*) {
    if (!m_mask.isEmpty())
        setMask(stretchedMask(m_mask, m_maskHeight, height()));
}

} // namespace qc
