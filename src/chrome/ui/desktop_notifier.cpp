/*
 * Builds freedesktop Notify calls on the session bus and sends each without waiting for its reply.
 * The plain notify sends one call. The notify with buttons first asks GetCapabilities, and from
 * that answer sends Notify with or without actions; send then records the id the server returns.
 * NotificationPresses is owned by the notifier and is the parent of every pending-call watcher; it
 * maps those ids to press callbacks and drops an entry once its notification is pressed or closed.
 * SentNotification joins withdraw and identified in either order, so CloseNotification goes out
 * once the id is known and the notice was answered elsewhere.
 */
#include "chrome/ui/desktop_notifier.h"

#include "chrome/ui/notice_popup.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QObject>
#include <QVariantMap>

#include <map>
#include <utility>

namespace qc {

namespace {

constexpr auto kService = "org.freedesktop.Notifications";
constexpr auto kPath = "/org/freedesktop/Notifications";
constexpr auto kProgramName = "晴窗书院";

// Milliseconds in the protocol: -1 leaves it to the server, 0 keeps it until dismissed.
int timeout(DesktopNotifier::Expiry expiry) {
    // Only Never yields 0; any other expiry yields -1 and leaves the time to the server.
    return expiry == DesktopNotifier::Expiry::Never ? 0 : -1;
}

// Servers read the body as markup: a user's "<" or "&" must show as written.
QString bodyText(const std::string& message) {
    QString body = QString::fromStdString(message);
    // '&' is escaped first so the entities added next are not escaped again: "a<b" becomes
    // "a&lt;b", not "a&amp;lt;b".
    body.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    body.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    body.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return body;
}

// Each button's key is its index.
QStringList actionList(const std::vector<std::string>& buttons) {
    // Notify takes actions as a flat list of key and caption pairs: buttons {"Snooze","Done"} give
    // ["0","Snooze","1","Done"], and ActionInvoked later returns the key, which is parsed back as
    // the index.
    QStringList actions;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        actions << QString::number(i) << QString::fromStdString(buttons[i]);
    return actions;
}

// Every call goes to the same service name, object path and interface; only the method differs.
QDBusMessage serviceCall(const char* method) {
    return QDBusMessage::createMethodCall(QString::fromUtf8(kService), QString::fromUtf8(kPath),
                                          QString::fromUtf8(kService), QString::fromUtf8(method));
}

} // namespace

// Hears the server tell of a button pressed or a notification closed, and passes a press on to
// whoever sent that notification.
class NotificationPresses : public QObject {
    Q_OBJECT
public:
    // The signals arrive for every notification of the service, other programs' too; ActionInvoked
    // ignores any id that expect was never given.
    explicit NotificationPresses(QDBusConnection& bus) {
        const QString service = QString::fromUtf8(kService);
        const QString path = QString::fromUtf8(kPath);
        bus.connect(service, path, service, QStringLiteral("ActionInvoked"), this,
                    SLOT(ActionInvoked(uint, QString)));
        bus.connect(service, path, service, QStringLiteral("NotificationClosed"), this,
                    SLOT(NotificationClosed(uint, uint)));
    }
    // A second expect for the same id replaces the earlier callback.
    void expect(uint id, std::function<void(std::size_t)> pressed) { m_pressed[id] = std::move(pressed); }

public slots:
    void ActionInvoked(uint id, const QString& key) {
        const auto waiting = m_pressed.find(id);
        if (waiting == m_pressed.end())
            return;
        // The callback is moved out and its entry erased before it runs, so a notification's press
        // is answered at most once and the map may change while the callback runs.
        const std::function<void(std::size_t)> pressed = std::move(waiting->second);
        m_pressed.erase(waiting);
        bool number = false;
        // A key that is not an unsigned number still uses up the entry but calls nothing.
        const std::size_t index = key.toUInt(&number);
        if (number)
            pressed(index);
    }
    // Closed for any reason, the entry goes; an id never expected erases nothing.
    void NotificationClosed(uint id, uint) { m_pressed.erase(id); }

private:
    std::map<uint, std::function<void(std::size_t)>> m_pressed;
};

// The file URI from the path's own bytes, percent-encoded: a folder named in another encoding than
// UTF-8 still reaches the server as the file it is.
DesktopNotifier::DesktopNotifier(const std::filesystem::path& icon, QDBusConnection bus)
    : m_iconUri(QStringLiteral("file://") +
                QString::fromLatin1(QByteArray::fromStdString(icon.native()).toPercentEncoding("/"))),
      m_bus(std::move(bus)), m_presses(std::make_unique<NotificationPresses>(m_bus)) {}

// Defined here, where NotificationPresses is complete, so the unique_ptr can delete it.
DesktopNotifier::~DesktopNotifier() = default;

QDBusMessage DesktopNotifier::notifyCall(const std::string& message, const std::string& title, Expiry expiry,
                                         const QStringList& actions) const {
    QDBusMessage call = serviceCall("Notify");
    const QVariantMap hints{{QStringLiteral("image-path"), m_iconUri}};
    // An empty title keeps the popup's own, as the popup does.
    const QString summary = QString::fromUtf8(title.empty() ? NoticeWindow::kDefaultTitle : title.c_str());
    // Arguments in Notify's order: app name, replaces-id 0 (always a new notification), icon,
    // summary, escaped body, actions, hints, timeout in milliseconds.
    call << QString::fromUtf8(kProgramName) << 0u << m_iconUri << summary << bodyText(message) << actions
         << hints << timeout(expiry);
    return call;
}

void DesktopNotifier::notify(const std::string& message, const std::string& title, Expiry expiry) const {
    // Fire and forget: the reply and its id are dropped, so this notification can be neither
    // withdrawn nor pressed.
    if (m_bus.isConnected())
        m_bus.asyncCall(notifyCall(message, title, expiry, QStringList()));
}

// Both calls are answered later, so a slow server never holds up the caller.
std::shared_ptr<SentNotification> DesktopNotifier::notify(const std::string& message,
                                                          const std::string& title, Expiry expiry,
                                                          const std::vector<std::string>& buttons,
                                                          std::function<void(std::size_t)> pressed) const {
    // Returned even when nothing is sent; withdraw on it then only marks it, since it never gets
    // an id.
    auto sent = std::make_shared<SentNotification>(m_bus);
    if (!m_bus.isConnected())
        return sent;
    // The watcher's parent is m_presses, so it is deleted with the notifier and its answer never
    // reaches a destroyed notifier.
    auto* asked =
        new QDBusPendingCallWatcher(m_bus.asyncCall(serviceCall("GetCapabilities")), m_presses.get());
    QObject::connect(asked, &QDBusPendingCallWatcher::finished, m_presses.get(),
                     [=, this](QDBusPendingCallWatcher* answer) {
                         answer->deleteLater();
                         // Withdrawn while the capabilities were pending: nothing is sent at all.
                         if (sent->withdrawn())
                             return;
                         const QDBusPendingReply<QStringList> capabilities = *answer;
                         // An error reply counts as no actions: the notice is still shown, without
                         // buttons and without a press callback.
                         if (capabilities.isError() ||
                             !capabilities.value().contains(QStringLiteral("actions")))
                             send(notifyCall(message, title, expiry, QStringList()), sent, {});
                         else
                             send(notifyCall(message, title, expiry, actionList(buttons)), sent, pressed);
                     });
    return sent;
}

void DesktopNotifier::send(const QDBusMessage& call, const std::shared_ptr<SentNotification>& sent,
                           std::function<void(std::size_t)> pressed) const {
    NotificationPresses* presses = m_presses.get();
    auto* reply = new QDBusPendingCallWatcher(m_bus.asyncCall(call), presses);
    QObject::connect(reply, &QDBusPendingCallWatcher::finished, presses,
                     [=](QDBusPendingCallWatcher* answer) {
                         answer->deleteLater();
                         const QDBusPendingReply<uint> id = *answer;
                         // A failed Notify leaves sent without an id, so a later withdraw sends
                         // nothing.
                         if (id.isError())
                             return;
                         // Only a call with buttons registers a callback, so ids of plain
                         // notifications never enter m_pressed.
                         if (pressed)
                             presses->expect(id.value(), pressed);
                         // If the notice was withdrawn meanwhile, identified closes it at once.
                         sent->identified(id.value());
                     });
}

void SentNotification::withdraw() {
    // exchange makes a repeated withdraw do nothing; without an id yet, the close waits for
    // identified.
    if (std::exchange(m_withdrawn, true))
        return;
    if (m_id)
        closeOnServer();
}

void SentNotification::identified(uint id) {
    // Either order ends in one close: withdraw first closes here, id first closes in withdraw.
    m_id = id;
    if (m_withdrawn)
        closeOnServer();
}

// Servers differ: some close a notification once a button of it is pressed, some keep it.
void SentNotification::closeOnServer() {
    QDBusMessage call = serviceCall("CloseNotification");
    call << *m_id;
    // send, not asyncCall: no reply is awaited.
    m_bus.send(call);
}

AlsoOnDesktopWithButtons::AlsoOnDesktopWithButtons(NoticePopup& popup, const DesktopNotifier& desktop,
                                                   std::function<bool()> away,
                                                   std::vector<NoticeButton> buttons)
    : m_popup(popup), m_desktop(desktop), m_away(std::move(away)), m_buttons(std::move(buttons)) {
    // Captions are kept in button order, so an index pressed on the desktop maps back to
    // m_buttons.
    for (const NoticeButton& button : m_buttons)
        m_captions.push_back(button.caption);
}

void AlsoOnDesktopWithButtons::showNotice(const std::string& message, const std::string& title,
                                          std::function<void()> closed) {
    // Nothing waits for an answer: the desktop copy has no buttons and expires by the server's
    // default.
    if (!closed) {
        if (m_away())
            m_desktop.notify(message, title, DesktopNotifier::Expiry::ServerDefault);
        m_popup.showNotice(message, title, {});
        return;
    }
    // Shared with the press, which may come after the popup has gone.
    const auto close = std::make_shared<NoticeClose>();
    std::shared_ptr<SentNotification> sent;
    // While away, the notification stays until dismissed; a press runs that button's deed with the
    // message, and closes the popup through close when the deed returns true or the button has no
    // deed.
    if (m_away())
        sent = m_desktop.notify(message, title, DesktopNotifier::Expiry::Never, m_captions,
                                [close, message, buttons = m_buttons](std::size_t index) {
                                    // An index past the buttons is ignored.
                                    if (index >= buttons.size())
                                        return;
                                    const auto& deed = buttons[index].deed;
                                    if (!deed || deed(message))
                                        close->close();
                                });
    // However the popup closes, the desktop copy is withdrawn before closed runs; sent is null
    // when the window was not away.
    const auto answered = [sent, closed = std::move(closed)] {
        if (sent)
            sent->withdraw();
        closed();
    };
    m_popup.showNotice(message, title, answered, close, m_buttons);
}

} // namespace qc

#include "desktop_notifier.moc"
