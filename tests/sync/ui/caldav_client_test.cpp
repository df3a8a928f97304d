// The sync through the real client (caldav.so) against a real Radicale, with python3-caldav as the
// student's phone; and against a server that answers badly.
#include "chrome/ui/look.h"
#include "support/fake_clock.h"
#include "sync/sync_device.h"
#include "sync/sync_session.h"
#include "sync/ui/caldav_backend.h"
#include "sync/ui/radicale_server.h"

#include <QCryptographicHash>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace qc {
namespace {

// SetUp asserts that calDavClients finds the client here, so QC_DIST_DIR must point at the build
// output or every fixture test fails.
std::filesystem::path distFolder() {
    return std::filesystem::path(qgetenv("QC_DIST_DIR").toStdString());
}

// The fixture holds the suite-wide server and, for each test, the calendar name, its path found by
// discovery and a client. The fake clock pins every sync to the same moment, so status messages
// are predictable.
class CalDavSync : public ::testing::Test {
protected:
    // The server starts once for all tests and only when Radicale is installed; otherwise s_server
    // stays null and SetUp skips before touching it.
    static void SetUpTestSuite() {
        if (test::haveRadicale())
            s_server = new test::RadicaleServer();
    }
    // Deleting null does nothing when no server was started.
    static void TearDownTestSuite() {
        delete s_server;
        s_server = nullptr;
    }

    void SetUp() override {
        if (!test::haveRadicale())
            GTEST_SKIP() << "no radicale: scripts/bootstrap installs it";
        // The test fails rather than skips when Radicale exists but did not come up.
        ASSERT_TRUE(s_server->ready);
        ASSERT_NE(calDavClients(distFolder()), nullptr);
        // Each test has calendars of its own on the one server.
        const QString name =
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        m_calendar = name;
        // The phone helper answers with empty text when it succeeds, so any output means the step
        // failed.
        ASSERT_EQ(phone({QStringLiteral("make-calendar"), name}), QString());
        m_client = client();
        // The path comes from discovery rather than being built by hand, so it is the one the
        // client itself reports. If no calendar carries the test's name, the next assert stops the
        // test.
        for (const FoundCalendar& found : discover(*m_client))
            if (found.name == name.toStdString())
                m_path = found.path;
        ASSERT_FALSE(m_path.empty());
    }

    // Every client logs in as student. The fourth field is the pinned certificate digest (the
    // certificate test fills it), and the last is the wait bound.
    std::unique_ptr<CalendarServer> client(const QString& password = QStringLiteral("secret"),
                                           test::RadicaleServer* server = nullptr) {
        ServerAccount account{
            (server ? server : s_server)->url(), QStringLiteral("student"), password, {}, 10000};
        return calDavClients(distFolder())->server(account);
    }

    // Turns discovery's callback into a return value by pumping events until it fires. On timeout
    // the test is marked failed and an empty list is returned.
    std::vector<FoundCalendar> discover(CalendarServer& server) {
        std::optional<std::vector<FoundCalendar>> found;
        server.discover([&](ServerError error, std::vector<FoundCalendar> calendars) {
            EXPECT_TRUE(error.ok()) << error.detail;
            found = std::move(calendars);
        });
        EXPECT_TRUE(test::eventuallyHandlingEvents([&] { return found.has_value(); }));
        return found.value_or(std::vector<FoundCalendar>{});
    }

    // Runs one full sync of the device's folder against the test's calendar, or through another
    // client for a second computer, and waits for the outcome. Only the first field of the target
    // is set. A missing outcome fails the test and yields a default SyncOutcome.
    SyncOutcome sync(test::Device& device, CalendarServer* server = nullptr) {
        std::optional<SyncOutcome> outcome;
        runSync(device.folder, clock, server ? *server : *m_client, {m_path, {}, {}}, device.uidMaker(),
                [&](SyncOutcome o) { outcome = std::move(o); });
        // A thousand reminders on a loaded machine may take longer than one wait's bound.
        for (int wait = 0; wait < 10 && !outcome; ++wait)
            test::eventuallyHandlingEvents([&] { return outcome.has_value(); });
        EXPECT_TRUE(outcome.has_value());
        return outcome.value_or(SyncOutcome{});
    }

    QString phone(QStringList args) const { return s_server->phone(args); }
    // The phone's view: "UID<TAB>start<TAB>summary" lines.
    QStringList phoneEvents() const {
        return phone({QStringLiteral("list"), m_calendar}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Drops the UID column and sorts the rest, giving start and summary pairs that compare the
    // same whatever order the server lists them in.
    QStringList phoneSummaries() const {
        QStringList summaries;
        for (const QString& line : phoneEvents())
            summaries << line.section(QLatin1Char('\t'), 1);
        summaries.sort();
        return summaries;
    }
    // Matches on the summary column alone and returns the first hit's UID, or empty text when
    // nothing matches.
    QString phoneUidOf(const QString& summary) const {
        for (const QString& line : phoneEvents())
            if (line.section(QLatin1Char('\t'), 2) == summary)
                return line.section(QLatin1Char('\t'), 0, 0);
        return {};
    }

    // Declared inline static so it needs no definition outside the class; every test shares it.
    static inline test::RadicaleServer* s_server = nullptr;
    test::FakeClock clock{DateTime{2026, 3, 10, 8, 0, 0}};
    QString m_calendar;
    std::string m_path;
    std::unique_ptr<CalendarServer> m_client;
};

TEST_F(CalDavSync, DiscoveryFindsOnlyCalendarsThatTakeEvents) {
    ASSERT_EQ(phone({QStringLiteral("make-calendar"), QStringLiteral("tasks-only"), QStringLiteral("todo")}),
              QString());
    std::vector<std::string> names;
    for (const FoundCalendar& found : discover(*m_client))
        names.push_back(found.name);
    EXPECT_NE(std::find(names.begin(), names.end(), m_calendar.toStdString()), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "tasks-only"), names.end());
}

TEST_F(CalDavSync, RemindersGoBothWays) {
    test::Device pc;
    // Each "date time%summary" line in the device's reminder file becomes one event on the phone.
    pc.write({"2026-3-14 8:30:00%交作业", "2026-3-15 9:00:00%还书"});
    // The first sync reports the last-sync text stamped with the fake clock's 08:00.
    EXPECT_EQ(sync(pc).message, "上次同步：08:00");
    EXPECT_EQ(phoneSummaries(), (QStringList{qs("20260314T083000\t交作业"), qs("20260315T090000\t还书")}));

    // on the phone: one made, one moved, one deleted
    phone({QStringLiteral("add"), m_calendar, QStringLiteral("phone-1"), QStringLiteral("20260316T070000"),
           qs("买牛奶")});
    // Moving and deleting address events by UID, so the UID is looked up from the summary.
    phone({QStringLiteral("move"), m_calendar, phoneUidOf(qs("交作业")), QStringLiteral("20260314T100000")});
    phone({QStringLiteral("delete"), m_calendar, phoneUidOf(qs("还书"))});
    EXPECT_TRUE(sync(pc).error.ok());
    // The deleted reminder is gone, the moved one carries its new time, and the phone's new event
    // has become a line.
    EXPECT_EQ(pc.lines(),
              (std::vector<std::string>{"2026-3-14 10:00:00%交作业", "2026-3-16 7:00:00%买牛奶"}));

    // here: one shown and closed, one put off, one made
    pc.closeShown("2026-3-16 7:00:00%买牛奶");
    pc.write({"2026-3-14 10:10:00%交作业", "2026-3-20 0:00:00%考试"});
    EXPECT_TRUE(sync(pc).error.ok());
    EXPECT_EQ(phoneSummaries(), (QStringList{qs("20260314T101000\t交作业"), qs("20260320T000000\t考试")}));
}

TEST_F(CalDavSync, ChangedOnBothSidesKeepsBoth) {
    test::Device pc;
    pc.write({"2026-3-14 8:30:00%交作业"});
    sync(pc);
    phone({QStringLiteral("move"), m_calendar, phoneUidOf(qs("交作业")), QStringLiteral("20260314T090000")});
    pc.write({"2026-3-14 8:40:00%交作业"});
    // The reminder was moved on both sides since the last sync, so it is reported as a conflict by
    // its summary. Neither edit is lost: both times end up on both sides.
    EXPECT_EQ(sync(pc).conflicts, std::vector<std::string>{"交作业"});
    EXPECT_EQ(pc.lines(), (std::vector<std::string>{"2026-3-14 8:40:00%交作业", "2026-3-14 9:00:00%交作业"}));
    EXPECT_EQ(phoneSummaries(), (QStringList{qs("20260314T084000\t交作业"), qs("20260314T090000\t交作业")}));
}

TEST_F(CalDavSync, TwoComputersOnOneCalendar) {
    test::Device home("home"), school("school");
    home.write({"2026-3-14 8:30:00%交作业"});
    school.write({"2026-3-15 8:30:00%还书"});
    // A separate client stands for the second computer, which has its own device folder and sync
    // state.
    auto schoolClient = client();
    sync(home);
    // Order matters: home uploads first, school then takes home's reminder and uploads its own,
    // and home's second sync picks up school's.
    sync(school, schoolClient.get());
    sync(home);
    const std::vector<std::string> both{"2026-3-14 8:30:00%交作业", "2026-3-15 8:30:00%还书"};
    EXPECT_EQ(home.lines(), both);
    EXPECT_EQ(school.lines(), both);
    // Closing on one computer deletes on the server and then on the other computer, leaving a
    // single event.
    school.closeShown("2026-3-15 8:30:00%还书");
    sync(school, schoolClient.get());
    sync(home);
    EXPECT_EQ(home.lines(), std::vector<std::string>{"2026-3-14 8:30:00%交作业"});
    EXPECT_EQ(phoneEvents().size(), 1);
}

TEST_F(CalDavSync, WrongPasswordTouchesNothing) {
    test::Device pc;
    pc.write({"2026-3-14 8:30:00%交作业"});
    auto wrong = client(QStringLiteral("wrong"));
    // A refused login ends with the wrong-password message, uploads nothing and leaves no sync
    // state file behind.
    const SyncOutcome outcome = sync(pc, wrong.get());
    EXPECT_EQ(outcome.message, "用户名或密码不对");
    EXPECT_TRUE(phoneEvents().isEmpty());
    EXPECT_FALSE(std::filesystem::exists(syncStateFile(pc.folder)));
}

TEST_F(CalDavSync, AnIncrementalSyncWithNothingChangedIsOneSmallRequest) {
    test::Device pc;
    std::vector<std::string> lines;
    // A thousand lines spread over 28 days and 50 minute values; for example, i = 30 gives
    // "2026-4-3 8:40:00%第30条".
    for (int i = 0; i < 1000; ++i)
        lines.push_back("2026-4-" + std::to_string(1 + i % 28) + " 8:" + std::to_string(10 + i % 50) +
                        ":00%第" + std::to_string(i) + "条");
    pc.write(lines);
    EXPECT_EQ(sync(pc).requestsFailed, 0);
    // The request and byte counters are read as properties, so the client must also be a QObject.
    auto* counted = dynamic_cast<QObject*>(m_client.get());
    ASSERT_NE(counted, nullptr);
    const qint64 requests = counted->property(kRequestsProperty).toLongLong();
    const qint64 bytes = counted->property(kBytesProperty).toLongLong();
    EXPECT_TRUE(sync(pc).error.ok());
    // Only the difference across the second sync counts, so the first sync's upload of a thousand
    // events is left out.
    EXPECT_EQ(counted->property(kRequestsProperty).toLongLong() - requests, 1);
    EXPECT_LT(counted->property(kBytesProperty).toLongLong() - bytes, 1024);
    // the other computer takes all thousand, once
    test::Device other("other");
    auto otherClient = client();
    // The second sync here should take nothing new; together the two must leave exactly the
    // thousand lines, identical to the first computer's.
    sync(other, otherClient.get());
    sync(other, otherClient.get());
    EXPECT_EQ(other.lines().size(), 1000u);
    EXPECT_EQ(other.lines(), pc.lines());
}

// This test uses a server of its own rather than the suite's, because it stops and restarts it.
TEST(CalDavServerDown, ChangesWaitUntilTheServerIsBack) {
    if (!test::haveRadicale())
        GTEST_SKIP() << "no radicale: scripts/bootstrap installs it";
    test::RadicaleServer server;
    ASSERT_TRUE(server.ready);
    ASSERT_EQ(server.phone({QStringLiteral("make-calendar"), QStringLiteral("r")}), QString());
    ServerAccount account{server.url(), QStringLiteral("student"), QStringLiteral("secret"), {}, 10000};
    auto client = calDavClients(distFolder())->server(account);
    test::FakeClock clock{DateTime{2026, 3, 10, 8, 0, 0}};
    test::Device pc;
    std::string path;
    // Works like the fixture's sync helper, but with a single wait, and runs against this local
    // client and the discovered path.
    const auto syncNow = [&] {
        std::optional<SyncOutcome> outcome;
        runSync(pc.folder, clock, *client, {path, {}, {}}, pc.uidMaker(),
                [&](SyncOutcome o) { outcome = std::move(o); });
        EXPECT_TRUE(test::eventuallyHandlingEvents([&] { return outcome.has_value(); }));
        return outcome.value_or(SyncOutcome{});
    };
    std::optional<std::vector<FoundCalendar>> found;
    client->discover([&](ServerError, std::vector<FoundCalendar> c) { found = std::move(c); });
    ASSERT_TRUE(test::eventuallyHandlingEvents([&] { return found.has_value(); }));
    // A fresh server should hold exactly one calendar, the one just made.
    ASSERT_EQ(found->size(), 1u);
    path = found->front().path;

    pc.write({"2026-3-14 8:30:00%交作业"});
    syncNow();
    // The server goes away after one good sync, and a second reminder is then written while it is
    // down.
    server.stop();
    pc.write({"2026-3-14 8:30:00%交作业", "2026-3-15 8:30:00%离线写的"});
    const SyncOutcome down = syncNow();
    // An unreachable server gives the Unreachable kind and a message that starts with the
    // cannot-connect text followed by detail.
    EXPECT_EQ(down.error.kind, ServerError::Kind::Unreachable);
    EXPECT_TRUE(down.message.starts_with("无法连接日历服务器：")) << down.message;
    server.start();
    ASSERT_TRUE(server.ready);
    EXPECT_TRUE(syncNow().error.ok());
    // The reminder written while the server was down reaches the server once it is back; the check
    // counts the newlines in the list output.
    EXPECT_EQ(server.phone({QStringLiteral("list"), QStringLiteral("r")}).count(QLatin1Char('\n')), 1);
}

// A server that gives one canned answer to every request, or none at all.
class CannedServer {
public:
    // Listens on a port the system picks (0) on the local address and treats every connection the
    // same way.
    explicit CannedServer(QByteArray answer) : m_answer(std::move(answer)) {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            // One answer a request, on a connection kept for several; a body may come in a piece of its own.
            const auto answer = [this, socket] {
                // Answers only once a request line shows up in the bytes just read. An empty
                // answer means staying silent, which is how the timeout case is made.
                if (socket->readAll().contains(" HTTP/1.1\r\n") && !m_answer.isEmpty())
                    socket->write(m_answer);
            };
            QObject::connect(socket, &QTcpSocket::readyRead, socket, answer);
            answer(); // what came before the connection was made
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()); }

private:
    QByteArray m_answer;
    QTcpServer m_server;
};

// Appends the length header and the blank line to the head; for example, a 5-byte body gets
// "Content-Length: 5". The head must not end in CRLF, because one is added here.
QByteArray httpAnswer(const QByteArray& head, const QByteArray& body) {
    return head + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

TEST(CalDavBadAnswers, EachGivesAMessageAndLeavesBothSidesUntouched) {
    // 70 MiB of 'x', which the client is expected to refuse as a bad answer rather than accept.
    const QByteArray huge(70 * 1024 * 1024, 'x');
    const struct {
        const char* name;
        QByteArray answer;
        ServerError::Kind kind;
    } cases[] = {
        {"html page", httpAnswer("HTTP/1.1 200 OK\r\nContent-Type: text/html", "<html>login</html>"),
         ServerError::Kind::BadAnswer},
        {"broken xml",
         httpAnswer("HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml", "<d:multistatus"),
         ServerError::Kind::BadAnswer},
        {"redirect elsewhere", httpAnswer("HTTP/1.1 301 Moved\r\nLocation: http://127.0.0.2:1/x/", ""),
         ServerError::Kind::BadAnswer},
        {"huge", httpAnswer("HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml", huge),
         ServerError::Kind::BadAnswer},
        {"server error", httpAnswer("HTTP/1.1 503 Busy", ""), ServerError::Kind::Unreachable},
        {"no answer (timeout)", QByteArray(), ServerError::Kind::Unreachable},
    };
    test::FakeClock clock{DateTime{2026, 3, 10, 8, 0, 0}};
    // Each case gets a fresh server, client and device, so no case sees another's state.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CannedServer canned(c.answer);
        // Only the server that never answers waits for the bound, kept short.
        const int timeout = c.answer.isEmpty() ? 500 : 30000;
        ServerAccount account{canned.url(), QStringLiteral("student"), QStringLiteral("secret"), {}, timeout};
        auto client = calDavClients(distFolder())->server(account);
        test::Device pc;
        pc.write({"2026-3-14 8:30:00%交作业"});
        std::optional<SyncOutcome> outcome;
        // The path is never discovered here; every request gets the canned answer anyway.
        runSync(pc.folder, clock, *client, {"/student/r/", {}, {}}, pc.uidMaker(),
                [&](SyncOutcome o) { outcome = std::move(o); });
        ASSERT_TRUE(test::eventuallyHandlingEvents([&] { return outcome.has_value(); }));
        EXPECT_EQ(outcome->error.kind, c.kind) << outcome->message;
        EXPECT_FALSE(outcome->message.empty());
        // Whatever goes wrong, the local reminder file is unchanged and no sync state is written.
        EXPECT_EQ(pc.lines(), std::vector<std::string>{"2026-3-14 8:30:00%交作业"});
        EXPECT_FALSE(std::filesystem::exists(syncStateFile(pc.folder)));
    }
}

} // namespace
} // namespace qc

namespace qc {
namespace {

TEST(CalDavCertificate, ASelfSignedServerIsRefusedWithItsFingerprintUntilAccepted) {
    if (!test::haveRadicale() || !std::filesystem::exists("/usr/bin/openssl"))
        GTEST_SKIP() << "no radicale or openssl: scripts/bootstrap installs them";
    test::TempFolder dir;
    const QString cert = QString::fromStdString((dir / "cert.pem").string());
    const QString key = QString::fromStdString((dir / "key.pem").string());
    QProcess openssl;
    openssl.start(QStringLiteral("/usr/bin/openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert});
    // Key generation can be slow, so up to 60000 ms is allowed.
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0);
    test::RadicaleServer server(cert.toStdString(), key.toStdString());
    ASSERT_TRUE(server.ready);
    ASSERT_EQ(server.phone({QStringLiteral("make-calendar"), QStringLiteral("r")}), QString());

    // Builds a fresh client for each attempt with the given pinned digest and returns the error
    // and the number of calendars found.
    const auto discover = [&](const QByteArray& pinned) {
        ServerAccount account{server.url(), QStringLiteral("student"), QStringLiteral("secret"), pinned,
                              10000};
        auto client = calDavClients(distFolder())->server(account);
        std::optional<std::pair<ServerError, std::size_t>> answer;
        client->discover([&](ServerError error, std::vector<FoundCalendar> found) {
            answer = {error, found.size()};
        });
        EXPECT_TRUE(test::eventuallyHandlingEvents([&] { return answer.has_value(); }));
        return answer.value_or(std::pair<ServerError, std::size_t>{});
    };
    const auto [refused, none] = discover({});
    ASSERT_EQ(refused.kind, ServerError::Kind::Untrusted);
    const QByteArray digest = QSslCertificate::fromPath(cert).value(0).digest(QCryptographicHash::Sha256);
    // The refusal's detail carries fingerprint text that fingerprintDigest turns back into the
    // same SHA-256 digest Qt computes from the certificate file.
    EXPECT_EQ(fingerprintDigest(QString::fromStdString(refused.detail)), digest);
    // rfind at position 0 tests that the user text begins with the untrusted-certificate prefix.
    EXPECT_EQ(serverErrorText(refused).rfind("证书不受信任：", 0), 0u);
    EXPECT_EQ(none, 0u);

    // Pinning that digest is all the acceptance needed: discovery then succeeds and finds the one
    // calendar.
    const auto [accepted, found] = discover(fingerprintDigest(QString::fromStdString(refused.detail)));
    EXPECT_TRUE(accepted.ok()) << accepted.detail;
    EXPECT_EQ(found, 1u);
}

} // namespace
} // namespace qc
