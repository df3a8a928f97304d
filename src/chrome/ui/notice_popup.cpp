#include "chrome/ui/notice_popup.h"

#include "chrome/ui/click_label.h"
#include "chrome/ui/look.h"
#include "settings/gb18030.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace qc {

namespace {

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

    m_message = new ClickLabel(QString(), this);
    m_message->setObjectName(QStringLiteral("TipMsg"));
    // Taller than the 345 twips of the Song bitmap face: two lines of the CJK face need 36 pixels.
    m_message->setGeometry(twRect(810, 660, 2595, 540));
    m_message->setWordWrap(true);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setGeometry(twRect(150, 600, 480, 480));
    QPixmap picture = programPicture(folder, "skin/tipicon.png");
    if (picture.isNull())
        picture = style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(tw(480));
    icon->setPixmap(picture.scaled(icon->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    auto* close = new QPushButton(QStringLiteral("关  闭"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setGeometry(twRect(1080, 1230, 1395, 315));
    close->setFlat(true);
    close->setAutoFillBackground(true);
    close->setStyleSheet(QStringLiteral("QPushButton{background:#d4d0c8;border:1px solid #808080;}"
                                        "QPushButton:pressed{background:#b8b4ac;}"));
    close->setCursor(programCursor(folder));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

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
    QString text = message.left(message.indexOf(QChar(u'\0')));
    m_message->setText(text);
    setAccessibleDescription(text);
    bool centred = gbByteLength(text.toStdString()) < 24;
    // A message longer than the label shows its beginning and is cut at the lower edge.
    bool fits = m_message->heightForWidth(m_message->width()) <= m_message->height();
    m_message->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) |
                            (fits ? Qt::AlignVCenter : Qt::AlignTop));
}

void NoticePopup::showNotice(const std::string& message, const std::string& title) {
    const auto mine = m_nextTurn++;
    while (m_serving != mine)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    auto* tip = new NoticeWindow(m_folder);
    tip->setNotice(QString::fromStdString(message), QString::fromStdString(title));
    // The turn passes on as soon as this popup closes, even while an older caller is still
    // waiting on the stack below.
    QObject::connect(tip, &QDialog::finished, [this] { ++m_serving; });
    tip->exec();
}

void PostedNoticePopup::showNotice(const std::string& message, const std::string& title) {
    m_pending.emplace_back(message, title);
    if (!m_scheduled) {
        m_scheduled = true;
        QTimer::singleShot(0, qApp, [this] { showPending(); });
    }
}

void PostedNoticePopup::showPending() {
    while (!m_pending.empty()) {
        auto [message, title] = m_pending.front();
        m_pending.pop_front();
        m_popup.showNotice(message, title);
    }
    m_scheduled = false;
}

} // namespace qc
