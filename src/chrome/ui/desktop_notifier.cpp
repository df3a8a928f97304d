#include "chrome/ui/desktop_notifier.h"

#include "chrome/ui/notice_popup.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QVariantMap>

namespace qc {

namespace {

constexpr auto kService = "org.freedesktop.Notifications";
constexpr auto kPath = "/org/freedesktop/Notifications";
constexpr auto kProgramName = "晴窗书院";

// Milliseconds in the protocol: -1 leaves it to the server, 0 keeps it until dismissed.
int timeout(DesktopNotifier::Expiry expiry) {
    return expiry == DesktopNotifier::Expiry::Never ? 0 : -1;
}

// Servers read the body as markup: a user's "<" or "&" must show as written.
QString bodyText(const std::string& message) {
    QString body = QString::fromStdString(message);
    body.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    body.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    body.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return body;
}

} // namespace

// The file URI from the path's own bytes, percent-encoded: a folder named in another encoding than
// UTF-8 still reaches the server as the file it is.
DesktopNotifier::DesktopNotifier(const std::filesystem::path& icon, QDBusConnection bus)
    : m_iconUri(QStringLiteral("file://") +
                QString::fromLatin1(QByteArray::fromStdString(icon.native()).toPercentEncoding("/"))),
      m_bus(std::move(bus)) {}

void DesktopNotifier::notify(const std::string& message, const std::string& title, Expiry expiry) const {
    if (!m_bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromUtf8(kService), QString::fromUtf8(kPath),
                                                       QString::fromUtf8(kService), QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("image-path"), m_iconUri}};
    // An empty title keeps the popup's own, as the popup does.
    const QString summary = QString::fromUtf8(title.empty() ? NoticeWindow::kDefaultTitle : title.c_str());
    call << QString::fromUtf8(kProgramName) << 0u << m_iconUri << summary << bodyText(message)
         << QStringList() << hints << timeout(expiry);
    m_bus.asyncCall(call);
}

} // namespace qc
