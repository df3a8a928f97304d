#pragma once
// DesktopNotifier: the notice also sent to the desktop's notification service, so a bell or a
// reminder is seen while the main window sits in the tray or a full-screen program hides the popup.
#include "chrome/seams.h"
#include "chrome/ui/notice_popup.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qc {

class NotificationPresses;

// A notification sent to answer on the desktop, which its sender takes back once the notice was
// answered elsewhere: CloseNotification at once, or as soon as the server has told its id.
class SentNotification {
public:
    explicit SentNotification(QDBusConnection bus) : m_bus(std::move(bus)) {}
    void withdraw();
    bool withdrawn() const { return m_withdrawn; }
    // The id the server gave it.
    void identified(uint id);

private:
    void closeOnServer();

    QDBusConnection m_bus;
    std::optional<uint> m_id;
    bool m_withdrawn = false;
};

class DesktopNotifier {
public:
    enum class Expiry { ServerDefault, Never };

    // `icon` is the picture file shown with each notification; any bytes may name it.
    explicit DesktopNotifier(const std::filesystem::path& icon,
                             QDBusConnection bus = QDBusConnection::sessionBus());
    ~DesktopNotifier();

    // Returns at once: no service on the bus, or a slow one, never holds up the caller, and a
    // notification that cannot be delivered is simply not shown.
    void notify(const std::string& message, const std::string& title, Expiry expiry) const;
    // The same with `buttons` on the notification when the server offers buttons ("actions" among
    // its capabilities), else without; `pressed` is told the index of the button pressed. Withdrawn
    // before it was sent, it is never sent.
    std::shared_ptr<SentNotification> notify(const std::string& message, const std::string& title,
                                             Expiry expiry, const std::vector<std::string>& buttons,
                                             std::function<void(std::size_t)> pressed) const;

private:
    QDBusMessage notifyCall(const std::string& message, const std::string& title, Expiry expiry,
                            const QStringList& actions) const;
    // Sends the call and tells `sent`, and the presses when there are buttons, the id it was given.
    void send(const QDBusMessage& call, const std::shared_ptr<SentNotification>& sent,
              std::function<void(std::size_t)> pressed) const;

    QString m_iconUri;
    QDBusConnection m_bus;
    std::unique_ptr<NotificationPresses> m_presses; // the notifications sent with buttons, by their id
};

// A notice seam that sends each notice to the desktop too, while `away` says the main window is
// hidden in the tray or minimised, and then shows it in the popup as always.
template <typename Notifier> class AlsoOnDesktop final : public Notifier {
public:
    AlsoOnDesktop(Notifier& popup, const DesktopNotifier& desktop, std::function<bool()> away)
        : m_popup(popup), m_desktop(desktop), m_away(std::move(away)) {}

    void showNotice(const std::string& message, const std::string& title) override {
        if (m_away())
            m_desktop.notify(message, title, DesktopNotifier::Expiry::ServerDefault);
        m_popup.showNotice(message, title);
    }

private:
    Notifier& m_popup;
    const DesktopNotifier& m_desktop;
    std::function<bool()> m_away;
};

// AlsoOnDesktop around the one popup for notices that can be answered (a reminder, whose close the
// caller waits for): while `away`, the notification stays until dismissed and carries `buttons` when
// the server offers them; the popup offers those with a deed beside its own close. Answered in
// either place, the notice leaves the other. A notice nobody waits on (a failure told for its own
// sake) has nothing to answer: it is shown as AlsoOnDesktop shows it.
class AlsoOnDesktopWithButtons final : public ClosingNotifier {
public:
    AlsoOnDesktopWithButtons(NoticePopup& popup, const DesktopNotifier& desktop, std::function<bool()> away,
                             std::vector<NoticeButton> buttons);

    void showNotice(const std::string& message, const std::string& title,
                    std::function<void()> closed) override;

private:
    NoticePopup& m_popup;
    const DesktopNotifier& m_desktop;
    std::function<bool()> m_away;
    std::vector<NoticeButton> m_buttons;
    std::vector<std::string> m_captions;
};

// A notice seam for what the main window shows in place (the countdown's end on its strip): sent to
// the desktop only, while `away` says nobody can see the window.
class OnDesktopWhileAway final : public QueuedNotifier {
public:
    OnDesktopWhileAway(const DesktopNotifier& desktop, std::function<bool()> away)
        : m_desktop(desktop), m_away(std::move(away)) {}

    void showNotice(const std::string& message, const std::string& title) override {
        if (m_away())
            m_desktop.notify(message, title, DesktopNotifier::Expiry::ServerDefault);
    }

private:
    const DesktopNotifier& m_desktop;
    std::function<bool()> m_away;
};

} // namespace qc
