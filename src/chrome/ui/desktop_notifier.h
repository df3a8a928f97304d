#pragma once
// DesktopNotifier: the notice also sent to the desktop's notification service, so a bell or a
// reminder is seen while the main window sits in the tray or a full-screen program hides the popup.
#include "chrome/seams.h"

#include <QDBusConnection>
#include <QString>

#include <filesystem>
#include <functional>
#include <utility>

namespace qc {

class DesktopNotifier {
public:
    enum class Expiry { ServerDefault, Never };

    // `icon` is the picture file shown with each notification; any bytes may name it.
    explicit DesktopNotifier(const std::filesystem::path& icon,
                             QDBusConnection bus = QDBusConnection::sessionBus());

    // Returns at once: no service on the bus, or a slow one, never holds up the caller, and a
    // notification that cannot be delivered is simply not shown.
    void notify(const std::string& message, const std::string& title, Expiry expiry) const;

private:
    QString m_iconUri;
    QDBusConnection m_bus;
};

// A notice seam that sends each notice to the desktop too, while `away` says the main window is
// hidden in the tray or minimised, and then shows it in the popup as always.
template <typename Notifier> class AlsoOnDesktop final : public Notifier {
public:
    AlsoOnDesktop(Notifier& popup, const DesktopNotifier& desktop, std::function<bool()> away,
                  DesktopNotifier::Expiry expiry = DesktopNotifier::Expiry::ServerDefault)
        : m_popup(popup), m_desktop(desktop), m_away(std::move(away)), m_expiry(expiry) {}

    void showNotice(const std::string& message, const std::string& title) override {
        // Before the popup: a modal popup returns only once it is closed.
        if (m_away())
            m_desktop.notify(message, title, m_expiry);
        m_popup.showNotice(message, title);
    }

private:
    Notifier& m_popup;
    const DesktopNotifier& m_desktop;
    std::function<bool()> m_away;
    DesktopNotifier::Expiry m_expiry;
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
