#pragma once
// One running program per user. The first start holds a lock file and listens on a local socket
// beside it, in the user's runtime folder; a later start finds the lock taken, knocks on the
// socket so that the first comes to the front, and ends.
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

namespace qc {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // `folder`: where the lock and the socket live; empty for the user's runtime folder.
    explicit SingleInstance(QString folder = {}, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only instance; it then listens for later starts.
    bool claim();
    // Asks the running instance to come to the front.
    void wakeFirst() const;

    QString socketPath() const;

signals:
    void anotherStarted();

private:
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};

// The message and title of a second start.
inline const QString kAlreadyRunning = QStringLiteral("晴窗书院已经启动");

// Shows the warning that the program already runs, also on the error stream, for the user to close.
void showAlreadyRunning();

} // namespace qc
