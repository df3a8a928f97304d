/*
 * Runs Radicale as a child process for the tests. The constructor picks a port, writes a config
 * and a plain-text htpasswd file into its own temporary folder, and starts the server. start()
 * then polls the port until a TCP connection succeeds and records the outcome in ready. stop() and
 * start() can be called again on the same object; they reuse the same folder, config and port, so
 * stored collections survive a restart. url() and phone() both build on the chosen port and on
 * whether a certificate was given.
 */
#pragma once
// A real CalDAV server for the tests: Radicale on 127.0.0.1 with its own folder and password file,
// started on a free port and waited for by polling that port. The phone is python3-caldav
// (phone.py beside this file), a client independent of ours.
#include "support/event_loop.h"
#include "support/temp_folder.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <filesystem>
#include <string>

namespace qc::test {

inline constexpr const char* kRadicale = "/usr/bin/radicale";

inline bool haveRadicale() {
    return std::filesystem::exists(kRadicale);
}

class RadicaleServer {
public:
    // `certificate` and `key`: PEM files to serve HTTPS with.
    explicit RadicaleServer(const std::string& certificate = {}, const std::string& key = {})
        : m_certificate(certificate), m_key(key) {
        // Binding to port 0 lets the system choose a free port; the probe is closed at once so
        // Radicale can bind that port itself.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        m_port = probe.serverPort();
        probe.close();
        // Passwords are stored as plain text, matching htpasswd_encryption = plain below; phone()
        // logs in as student/secret by default.
        writeBytes(m_dir / "users", "student:secret\nother:other\n");
        std::string config = "[server]\nhosts = 127.0.0.1:" + std::to_string(m_port) + "\n";
        // HTTPS is set up only when a certificate path is given, the same test url() uses to
        // choose between http and https.
        if (!certificate.empty())
            config += "ssl = True\ncertificate = " + certificate + "\nkey = " + key + "\n";
        config += "[auth]\ntype = htpasswd\nhtpasswd_filename = " + (m_dir / "users").string() +
                  "\nhtpasswd_encryption = plain\ndelay = 0\n[storage]\nfilesystem_folder = " +
                  (m_dir / "collections").string() + "\n[rights]\ntype = owner_only\n[web]\ntype = none\n" +
                  "[logging]\nlevel = warning\n";
        writeBytes(m_dir / "config", config);
        start();
    }
    ~RadicaleServer() { stop(); }

    void start() {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QString::fromLatin1(kRadicale),
                        {QStringLiteral("--config"), QString::fromStdString((m_dir / "config").string())});
        m_process.waitForStarted();
        // Each try waits up to 200 ms for a connection; ready stays false if the port never
        // accepted one.
        ready = eventuallyHandlingEvents([this] {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            return socket.waitForConnected(200);
        });
    }
    void stop() {
        // Returns at once when the server is not running, so the destructor does nothing after an
        // explicit stop().
        if (m_process.state() == QProcess::NotRunning)
            return;
        // Asks Radicale to end, and kills it only if it has not exited within 10 seconds.
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished();
    }

    QString url(const QString& path = QStringLiteral("/")) const {
        return QStringLiteral("%1://127.0.0.1:%2%3")
            .arg(m_certificate.empty() ? QStringLiteral("http") : QStringLiteral("https"))
            .arg(m_port)
            .arg(path);
    }
    quint16 port() const { return m_port; }

    // Runs the phone; its output, or "FAILED: …".
    QString phone(const QStringList& args, const QString& user = QStringLiteral("student"),
                  const QString& password = QStringLiteral("secret")) const {
        QProcess run;
        // The script gets the server's root url, the user and the password, followed by the
        // caller's own arguments.
        run.start(QStringLiteral("/usr/bin/python3"),
                  QStringList{QStringLiteral(QC_SYNC_TEST_DIR "/phone.py"), url(), user, password} + args);
        run.waitForFinished(60000);
        if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
            return QStringLiteral("FAILED: ") + QString::fromUtf8(run.readAllStandardError());
        return QString::fromUtf8(run.readAllStandardOutput()).trimmed();
    }

    bool ready = false;

private:
    TempFolder m_dir;
    std::string m_certificate;
    std::string m_key;
    quint16 m_port = 0;
    QProcess m_process;
};

} // namespace qc::test
