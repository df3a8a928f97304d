/*
 * CalendarSync drives one sync at a time from the beat. The beat calls startSync, which either
 * ends the round at once through syncEnded (sync off, no calendar, no plugin, no password yet) or
 * runs runSync; its callback `ended` releases the beat, keeps any refused certificate and shows
 * the outcome. The password comes from the keyring once, on the first round that lacks it, and
 * apply replaces it. The server client is built lazily and kept until apply changes the account or
 * password, while findCalendars uses a separate client.
 */
#include "sync/ui/calendar_sync.h"

#include "chrome/ui/look.h"
#include "sync/sync_session.h"

namespace qc {

namespace {

// Read and write use the same key, so a password that apply stores is the one a later readPassword
// finds.
QString accountKey(const SyncSettings& settings) {
    return qs(settings.user + "@" + settings.server);
}

const QString kNoKeyring = QStringLiteral("（没有可用的密钥环：密码只保留到程序退出）");

} // namespace

CalendarSync::CalendarSync(ProgramFolder folder, const Clock& clock, QueuedNotifier& notifier)
    : m_folder(std::move(folder)), m_clock(clock), m_notifier(notifier),
      m_beat(m_folder, clock, [this] { startSync(); }), m_settings(readSyncSettings(m_folder.okIni())) {
    m_beat.setEnabled(m_settings.on);
}

CalendarSync::~CalendarSync() = default;

CalDavClients* CalendarSync::clients() {
    return calDavClients(m_folder.root());
}

ServerAccount CalendarSync::account(const SyncSettings& settings, const QString& password) const {
    return {qs(settings.server), qs(settings.user), password, fingerprintDigest(qs(settings.pinned))};
}

void CalendarSync::setStatus(const QString& status) {
    // m_words keeps the bare status so that keyringAnswered can add or drop the keyring note
    // without losing it.
    m_words = status;
    m_status = m_noKeyring ? status + kNoKeyring : status;
    emit statusChanged(m_status);
}

void CalendarSync::keyringAnswered(const QString& error) {
    m_noKeyring = !error.isEmpty();
    setStatus(m_words);
}

void CalendarSync::readPassword() {
    // Set before the asynchronous read so later rounds don't ask again; only an account change in
    // apply clears it, so an empty keyring answer leaves sync waiting for apply.
    m_passwordAsked = true;
    clients()->readPassword(accountKey(m_settings), [this](QString password, QString error) {
        keyringAnswered(error);
        m_password = password;
        if (!m_password.isEmpty())
            m_beat.syncSoon();
    });
}

void CalendarSync::startSync() {
    if (!m_settings.on || m_settings.calendar.empty() || !clients()) {
        if (m_settings.on && !clients())
            setStatus(QStringLiteral("无法载入日历同步组件 caldav.so"));
        return m_beat.syncEnded();
    }
    if (m_password.isEmpty()) {
        if (!m_passwordAsked)
            readPassword();
        return m_beat.syncEnded();
    }
    if (!m_server)
        m_server = clients()->server(account(m_settings, m_password));
    runSync(m_folder, m_clock, *m_server, syncTarget(m_folder.okIni(), m_settings), randomUid,
            [this](SyncOutcome outcome) { ended(outcome); });
}

void CalendarSync::ended(const SyncOutcome& outcome) {
    m_beat.syncEnded();
    m_refused = outcome.error.kind == ServerError::Kind::Untrusted ? qs(outcome.error.detail) : QString();
    setStatus(qs(outcome.message));
    if (!outcome.conflicts.empty())
        m_notifier.showNotice(conflictText(outcome.conflicts), "日历同步");
}

bool CalendarSync::apply(const SyncSettings& settings, const QString& password) {
    if (!saveSyncSettings(m_folder.okIni(), settings)) {
        setStatus(qs(std::string("无法保存设置文件：") + m_folder.okIni().string()));
        return false;
    }
    const bool accountChanged = settings.server != m_settings.server || settings.user != m_settings.user ||
                                settings.pinned != m_settings.pinned;
    m_settings = settings;
    // A new account or password drops the client, so the next startSync builds one with the new
    // credentials.
    if (accountChanged || !password.isEmpty())
        m_server.reset();
    if (!password.isEmpty() && clients()) {
        m_password = password;
        clients()->writePassword(accountKey(settings), password,
                                 [this](QString error) { keyringAnswered(error); });
    } else if (accountChanged) {
        m_password.clear();
        m_passwordAsked = false;
    }
    m_beat.setEnabled(settings.on);
    return true;
}

void CalendarSync::findCalendars(const SyncSettings& settings, const QString& password,
                                 std::function<void(std::vector<FoundCalendar>, QString)> done) {
    if (!clients())
        return done({}, QStringLiteral("无法载入日历同步组件 caldav.so"));
    // Replacing m_finder destroys the previous client, and a destroyed client sends no more
    // callbacks, so only the latest search calls its done.
    m_finder = clients()->server(account(settings, password.isEmpty() ? m_password : password));
    m_finder->discover([this, done](ServerError error, std::vector<FoundCalendar> found) {
        m_refused = error.kind == ServerError::Kind::Untrusted ? qs(error.detail) : QString();
        done(std::move(found), qs(serverErrorText(error)));
    });
}

} // namespace qc
