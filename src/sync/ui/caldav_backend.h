#pragma once
// The CalDAV client lives in the plugin caldav.so of the program folder, loaded only once sync is
// switched on: with sync off the program loads no network code.
#include <QByteArray>
#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>

namespace qc {

class CalendarServer;

struct ServerAccount {
    QString url; // as the student typed it: "https://cloud.example.org/remote.php/dav"
    QString user;
    QString password;
    QByteArray pinnedSha256; // a certificate the student accepted (raw digest); empty: none
    int timeoutMs = 30000;   // a request with no progress for this long has failed
};

// The client is also a QObject whose properties count the requests sent and the bytes they and
// their answers held (headers and bodies), for the benchmarks.
inline constexpr const char* kRequestsProperty = "requests";
inline constexpr const char* kBytesProperty = "bytes";

class CalDavClients {
public:
    virtual ~CalDavClients() = default;
    // A client of the account; its callbacks come on the calling thread's event loop, and none
    // comes once it is destroyed.
    virtual std::unique_ptr<CalendarServer> server(const ServerAccount& account) = 0;

    // The desktop's keyring (Secret Service). `error` empty: done; a keyring without the entry
    // gives an empty password and no error. Never a file in the clear.
    virtual void readPassword(const QString& account,
                              std::function<void(QString password, QString error)> done) = 0;
    virtual void writePassword(const QString& account, const QString& password,
                               std::function<void(QString error)> done) = 0;
};

// The plugin of the program folder `root`, loaded at the first call; nothing when missing or broken.
CalDavClients* calDavClients(const std::filesystem::path& root);

// "AB:CD:…", the SHA-256 fingerprint as ServerError::detail gives it for an untrusted certificate,
// back to its digest.
QByteArray fingerprintDigest(const QString& fingerprint);

} // namespace qc

Q_DECLARE_INTERFACE(qc::CalDavClients, "cn.qingchuang.CalDavClients/1")
