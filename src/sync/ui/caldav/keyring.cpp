// The password of the calendar account in the desktop's keyring, through QtKeychain.
#include "sync/ui/caldav/caldav_plugin.h"

#include <qt6keychain/keychain.h>

namespace qc {

namespace {

// The service name under which both jobs read and write; the account key picks the entry within
// it.
const QString kService = QStringLiteral("qingchuang-calendar-sync");

} // namespace

void CalDavPlugin::readPassword(const QString& account, std::function<void(QString, QString)> done) {
    auto* job = new QKeychain::ReadPasswordJob(kService, this);
    job->setKey(account);
    // With the fallback off, a desktop without a keyring makes the job fail instead of storing the
    // password elsewhere.
    job->setInsecureFallback(false);
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)] {
        // EntryNotFound counts as success, so an account with nothing stored yet yields an empty
        // password rather than an error.
        if (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound)
            done(job->textData(), {});
        else
            done({}, job->errorString().isEmpty() ? QStringLiteral("no keyring") : job->errorString());
    });
    job->start();
}

void CalDavPlugin::writePassword(const QString& account, const QString& password,
                                 std::function<void(QString)> done) {
    auto* job = new QKeychain::WritePasswordJob(kService, this);
    job->setKey(account);
    job->setInsecureFallback(false);
    job->setTextData(password);
    // An empty error means success to the caller, so a failed job with no message of its own still
    // gets a non-empty one.
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)] {
        done(job->error() == QKeychain::NoError ? QString()
             : job->errorString().isEmpty()     ? QStringLiteral("no keyring")
                                                : job->errorString());
    });
    job->start();
}

} // namespace qc
