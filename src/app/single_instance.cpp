#include "app/single_instance.h"

#include <QAbstractButton>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>

#include <cstdio>

namespace qc {

SingleInstance::SingleInstance(QString folder, QObject* parent)
    : QObject(parent), m_folder(std::move(folder)) {
    if (m_folder.isEmpty())
        m_folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (m_folder.isEmpty())
        m_folder = QDir::tempPath();
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::socketPath() const {
    return QDir(m_folder).filePath(QStringLiteral("qingchuang.socket"));
}

bool SingleInstance::claim() {
    QDir().mkpath(m_folder);
    m_lock = std::make_unique<QLockFile>(QDir(m_folder).filePath(QStringLiteral("qingchuang.lock")));
    // Only a lock whose owner has gone is stale, however old it is.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0))
        return false;
    // A socket left by an instance that crashed would refuse the new one.
    QLocalServer::removeServer(socketPath());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->listen(socketPath());
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* knock = m_server->nextPendingConnection())
            knock->deleteLater();
        emit anotherStarted();
    });
    return true;
}

void SingleInstance::wakeFirst() const {
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (socket.waitForConnected(1000))
        socket.disconnectFromServer();
}

void showAlreadyRunning() {
    std::fprintf(stderr, "%s\n", kAlreadyRunning.toUtf8().constData());
    QMessageBox box(QMessageBox::Warning, QStringLiteral("晴窗书院"), kAlreadyRunning, QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

} // namespace qc
