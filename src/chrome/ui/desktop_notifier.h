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
#include <string>
#include <utility>
#include <vector>

namespace qc {

class NotificationPresses;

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
    // its capabilities), else sent as above; `pressed` is told the index of the button pressed.
    void notify(const std::string& message, const std::string& title, Expiry expiry,
                const std::vector<std::string>& buttons, std::function<void(std::size_t)> pressed) const;

private:
    QDBusMessage notifyCall(const std::string& message, const std::string& title, Expiry expiry,
                            const QStringList& actions) const;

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

// A button on a notice's desktop notification: its caption and its deed, done with the notice's
// message. Once the deed is done (it returns true; no deed is done at once) the notice's popup
// closes as its own close would; a deed not done leaves the popup open.
struct NoticeButton {
    std::string caption;
    std::function<bool(const std::string& message)> deed;
};

// AlsoOnDesktop around the one popup for notices that can be answered from the desktop: while
// `away`, the notification stays until dismissed and carries `buttons` when the server offers them.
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
