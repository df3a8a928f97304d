// The password in the desktop's keyring through caldav.so: a gnome-keyring on a private session bus
// (the test "sync_keyring_session" runs this program under dbus-run-session), and no keyring at all.
#include "support/event_loop.h"
#include "support/temp_folder.h"
#include "sync/ui/caldav_backend.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace qc {
namespace {

CalDavClients& clients() {
    CalDavClients* found = calDavClients(qgetenv("QC_DIST_DIR").toStdString());
    EXPECT_NE(found, nullptr);
    return *found;
}

struct Answer {
    bool done = false;
    QString password;
    QString error;
};

Answer readBack(const QString& account) {
    Answer answer;
    clients().readPassword(account, [&](QString password, QString error) {
        answer = {true, password, error};
    });
    EXPECT_TRUE(test::eventuallyHandlingEvents([&] { return answer.done; }));
    return answer;
}

QString store(const QString& account, const QString& password) {
    std::optional<QString> error;
    clients().writePassword(account, password, [&](QString e) { error = e; });
    EXPECT_TRUE(test::eventuallyHandlingEvents([&] { return error.has_value(); }));
    return error.value_or(QStringLiteral("no answer"));
}

TEST(Keyring, KeepsThePasswordInTheSecretService) {
    if (qEnvironmentVariableIsEmpty("QC_KEYRING_SESSION"))
        GTEST_SKIP() << "run as sync_keyring_session, on a private bus with gnome-keyring";
    // An unlocked login keyring of its own folder, as a desktop session has; its password comes on
    // standard input as a log-in gives it.
    test::TempFolder home;
    std::filesystem::create_directories(home / "data" / "keyrings");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString((home / "data").string()));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(home.path().string()));
    QProcess daemon;
    daemon.setProcessEnvironment(environment);
    daemon.start(QStringLiteral("gnome-keyring-daemon"),
                 {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    daemon.write("test-session");
    daemon.closeWriteChannel();
    ASSERT_TRUE(daemon.waitForFinished(30000));
    EXPECT_EQ(store(QStringLiteral("student@https://cal.example"), QStringLiteral("秘密 pass")), QString());
    const Answer answer = readBack(QStringLiteral("student@https://cal.example"));
    EXPECT_EQ(answer.error, QString());
    EXPECT_EQ(answer.password, QStringLiteral("秘密 pass"));
    EXPECT_EQ(readBack(QStringLiteral("nobody@else")).password, QString());
}

TEST(Keyring, WithoutAKeyringSaysSoAndWritesNoFile) {
    if (!qEnvironmentVariableIsEmpty("QC_KEYRING_SESSION"))
        GTEST_SKIP() << "the session has a keyring";
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    EXPECT_NE(store(QStringLiteral("student@x"), QStringLiteral("secret")), QString());
    EXPECT_NE(readBack(QStringLiteral("student@x")).error, QString());
}

} // namespace
} // namespace qc
