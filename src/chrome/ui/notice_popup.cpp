#include "chrome/ui/notice_popup.h"

#include "chrome/ui/click_label.h"
#include "chrome/ui/look.h"
#include "chrome/ui/plain_tip.h"
#include "chrome/ui/popup_owner.h"
#include "settings/gb18030.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <climits>
#include <functional>
#include <utility>

namespace qc {

namespace {

// Whether `text`, drawn as the label draws it, stays inside the label.
bool fitsLabel(const QLabel* label, const QString& text) {
    const QRect area = label->contentsRect();
    const QRect needed =
        label->fontMetrics().boundingRect(QRect(0, 0, area.width(), INT_MAX / 2), Qt::TextWordWrap, text);
    return needed.width() <= area.width() && needed.height() <= area.height();
}

// Where a file path starts: a slash at the start, after a space or after the colon of "…：".
qsizetype pathStart(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'/' && (i == 0 || text[i - 1].isSpace() || text[i - 1] == u'：'))
            return i;
    return -1;
}

// The longest of `shortened(kept)` for kept below `whole` that fits the label; empty when none does.
// Halving the range keeps a message of any length quick to fit.
QString longestFitting(const QLabel* label, qsizetype whole,
                       const std::function<QString(qsizetype)>& shortened) {
    QString best;
    qsizetype fits = 0;
    qsizetype tooLong = whole;
    while (tooLong - fits > 1) {
        const qsizetype kept = fits + (tooLong - fits) / 2;
        if (QString shown = shortened(kept); fitsLabel(label, shown)) {
            fits = kept;
            best = std::move(shown);
        } else {
            tooLong = kept;
        }
    }
    return best;
}

// The message as it fits the label: whole when it can be; else a path loses its middle, the file
// name kept; else the message loses its end. Both shortenings show "…".
QString fittedMessage(const QLabel* label, const QString& text) {
    if (fitsLabel(label, text))
        return text;
    if (const qsizetype start = pathStart(text); start >= 0) {
        const QString head = text.left(start);
        const QString path = text.mid(start);
        const QString shown = longestFitting(label, path.size(), [&](qsizetype kept) {
            const qsizetype left = kept / 3;
            return head + path.left(left) + u'…' + path.right(kept - left);
        });
        if (!shown.isEmpty())
            return shown;
    }
    const QString shown =
        longestFitting(label, text.size(), [&](qsizetype kept) { return text.left(kept) + u'…'; });
    return shown.isEmpty() ? QStringLiteral("…") : shown;
}

// The popup's flat grey button.
QPushButton* flatButton(SkinnedWindow* popup, const char* name, const QString& caption, const QRect& place) {
    auto* button = new QPushButton(caption, popup);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFlat(true);
    button->setAutoFillBackground(true);
    button->setStyleSheet(QStringLiteral("QPushButton{background:#d4d0c8;border:1px solid #808080;}"
                                         "QPushButton:pressed{background:#b8b4ac;}"));
    button->setCursor(programCursor(popup->folder()));
    return button;
}

// An alert, so that a screen reader reads it as it appears: named by the title it shows, its
// message the description.
QAccessibleInterface* noticeInterface(const QString&, QObject* object) {
    if (auto* tip = qobject_cast<NoticeWindow*>(object))
        return new QAccessibleWidget(tip, QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

NoticeWindow::NoticeWindow(const ProgramFolder& folder, QWidget* parent)
    : SkinnedWindow(folder, 3600, 1635, parent) {
    static const bool installed = (QAccessible::installFactory(noticeInterface), true);
    (void)installed;
    setObjectName(QStringLiteral("EventTip"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
    setWindowTitle(QString::fromUtf8(kDefaultTitle));
    setAccessibleName(QString::fromUtf8(kDefaultTitle));
    applyMask("skin/shijianmask.bmp");
    setSkin("skin/EventTip.png", Qt::white);

    // Texts are ClickLabels so that a press on them does not reach the window and drag it.
    m_title = new ClickLabel(QString::fromUtf8(kDefaultTitle), this);
    m_title->setObjectName(QStringLiteral("Title"));
    m_title->setGeometry(twRect(300, 90, 2865, 180));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(songFont(9, true));
    m_title->setTextFormat(Qt::PlainText);

    m_message = new ClickLabel(QString(), this);
    m_message->setObjectName(QStringLiteral("TipMsg"));
    // Taller than the 345 twips of the Song bitmap face: two lines of the CJK face need 36 pixels.
    m_message->setGeometry(twRect(810, 660, 2595, 540));
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setGeometry(twRect(150, 600, 480, 480));
    QPixmap picture = programPicture(folder, "skin/tipicon.png");
    if (picture.isNull())
        picture = style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(tw(480));
    icon->setPixmap(fitPicture(picture, icon->size(), Qt::KeepAspectRatio));

    m_close = flatButton(this, "Command1", QStringLiteral("关  闭"), twRect(1080, 1230, 1395, 315));
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    auto* mark = new ClickLabel(QString(), this);
    mark->setObjectName(QStringLiteral("Label6"));
    mark->setGeometry(twRect(3180, 60, 285, 255));
    mark->setCursor(programCursor(folder));
    mark->setAccessibleName(QStringLiteral("关闭"));
    mark->actAsButton();
    connect(mark, &ClickLabel::clicked, this, [this](Qt::MouseButton) { accept(); });
}

void NoticeWindow::setNotice(const QString& message, const QString& title) {
    if (!title.isEmpty()) {
        m_title->setText(title);
        setAccessibleName(title);
    }
    const QString text = message.left(message.indexOf(QChar(u'\0')));
    const QString shown = fittedMessage(m_message, text);
    m_message->setText(shown);
    m_message->setToolTip(shown == text ? QString() : plainTip(text));
    m_message->setAccessibleName(text);
    setAccessibleDescription(text);
    const bool centred = gbByteLength(text.toStdString()) < 24;
    m_message->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
}

// The answer's caption is longer than "关  闭": the two share the row, the answer first.
void NoticeWindow::offer(const QString& caption, std::function<void()> pressed) {
    auto* answer = flatButton(this, "Command2", caption, twRect(285, 1230, 1785, 315));
    m_close->setGeometry(twRect(2205, 1230, 1110, 315));
    setTabOrder(answer, m_close);
    connect(answer, &QPushButton::clicked, this, std::move(pressed));
    answer->show();
}

void NoticeClose::close() {
    if (m_shown)
        m_shown->accept(); // its popup's end finishes it
    else
        finish();
}

void NoticeClose::finish() {
    m_done = true;
    m_shown.clear();
    if (std::function<void()> closed = std::exchange(m_closed, {}))
        closed();
}

NoticePopup::NoticePopup(ProgramFolder folder) : m_folder(std::move(folder)) {
    m_turn.setSingleShot(true);
    m_turn.setInterval(0);
    QObject::connect(&m_turn, &QTimer::timeout, [this] { showNext(); });
}

// A popup still on screen goes with the object that would have been told of its end.
NoticePopup::~NoticePopup() {
    delete m_shown.data();
}

void NoticePopup::showNotice(const std::string& message, const std::string& title,
                             std::function<void()> closed) {
    showNotice(message, title, std::move(closed), std::make_shared<NoticeClose>());
}

void NoticePopup::showNotice(const std::string& message, const std::string& title,
                             std::function<void()> closed, std::shared_ptr<NoticeClose> close,
                             std::vector<NoticeButton> answers) {
    close->m_closed = std::move(closed);
    m_waiting.push_back({message, title, std::move(close), std::move(answers)});
    m_turn.start();
}

// A notice closed before its turn is passed over, so the ones behind it keep their order.
void NoticePopup::showNext() {
    while (!m_shown && !m_waiting.empty()) {
        const Waiting next = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (!next.close->m_done)
            show(next);
    }
}

void NoticePopup::show(const Waiting& notice) {
    auto* tip = new NoticeWindow(m_folder);
    tip->setNotice(QString::fromStdString(notice.message), QString::fromStdString(notice.title));
    for (const NoticeButton& answer : notice.answers)
        if (answer.deed)
            tip->offer(QString::fromStdString(answer.caption),
                       [tip, deed = answer.deed, message = notice.message] {
                           if (deed(message))
                               tip->accept();
                       });
    // Above any window that is itself modal, such as the reminder entry it tells of an empty prompt.
    tip->setWindowModality(Qt::ApplicationModal);
    nameOwner(*tip, m_owner);
    m_shown = tip;
    notice.close->m_shown = tip;
    // The caller is told first: a notice it asks for then waits behind those already waiting.
    QObject::connect(
        tip, &QDialog::finished, tip,
        [this, close = notice.close] {
            m_shown.clear();
            close->finish();
            showNext();
        },
        Qt::SingleShotConnection);
    tip->show();
    tip->activateWindow();
}

} // namespace qc
