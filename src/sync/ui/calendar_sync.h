#pragma once
// Calendar sync in the running program: the settings of "日历同步", the password from the keyring,
// the client from caldav.so (loaded only once sync is on), and one sync at a time as the beat asks.
#include "chrome/program_folder.h"
#include "chrome/seams.h"
#include "settings/clock.h"
#include "sync/sync_beat.h"
#include "sync/sync_settings.h"
#include "sync/ui/caldav_backend.h"

#include <QObject>
#include <QString>

#include <memory>

namespace qc {

class CalendarSync final : public QObject {
    Q_OBJECT
public:
    CalendarSync(ProgramFolder folder, const Clock& clock, QueuedNotifier& notifier);
    ~CalendarSync() override;

    // The row of the beat.
    SyncBeat& beat() { return m_beat; }
    const SyncSettings& settings() const { return m_settings; }
    const QString& status() const { return m_status; }
    // The certificate last refused, "AB:CD:…"; empty when none was.
    const QString& refusedCertificate() const { return m_refused; }
    bool hasPassword() const { return !m_password.isEmpty(); }

    // Stores the settings (and the password in the keyring, when one is given) and syncs soon.
    // False when ok.ini could not be written: the status says so.
    bool apply(const SyncSettings& settings, const QString& password);
    // The calendars of the account as typed; `done` gets them, or an error's words.
    void findCalendars(const SyncSettings& account, const QString& password,
                       std::function<void(std::vector<FoundCalendar>, QString error)> done);
    void syncNow() {
        m_beat.syncSoon();
        m_beat.beat();
    }

signals:
    void statusChanged(const QString& status);

private:
    void startSync();
    void ended(const SyncOutcome& outcome);
    void setStatus(const QString& status);
    // Without a keyring the password lives only in this run, and the status line says so.
    void keyringAnswered(const QString& error);
    void readPassword();
    CalDavClients* clients();
    ServerAccount account(const SyncSettings& settings, const QString& password) const;

    ProgramFolder m_folder;
    const Clock& m_clock;
    QueuedNotifier& m_notifier;
    SyncBeat m_beat;
    SyncSettings m_settings;
    QString m_password;
    bool m_passwordAsked = false;
    QString m_status;
    QString m_words; // the status without the keyring's note
    bool m_noKeyring = false;
    QString m_refused;
    std::unique_ptr<CalendarServer> m_server;
    std::unique_ptr<CalendarServer> m_finder;
};

} // namespace qc
