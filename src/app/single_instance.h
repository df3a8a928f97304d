#pragma once
// One running program per user. The first start holds a lock on a file and listens on a local
// socket beside it, in the user's runtime folder; a later start finds the lock taken, knocks on the
// socket so that the first comes to the front, and ends. The lock goes with the process that held
// it, so a crash leaves nothing stale behind.
#include <QObject>
#include <QString>

class QSocketNotifier;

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
    void listen();
    void takeKnocks();

    QString m_folder;
    int m_lock = -1;
    int m_listener = -1;
    QSocketNotifier* m_knocks = nullptr;
};

// The message and title of a second start.
inline const QString kAlreadyRunning = QStringLiteral("晴窗书院已经启动");

// Shows the warning that the program already runs, also on the error stream, for the user to close.
void showAlreadyRunning();

} // namespace qc
