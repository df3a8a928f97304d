#include "chrome/ui/media_player.h"

#include "chrome/program_folder.h"
#include "chrome/ui/player_backend.h"
#include "chrome/ui/plugin_file.h"
#include "chrome/ui/qt_path.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace qc {

namespace {

QString& playerFolder() {
    static QString folder;
    return folder;
}

} // namespace

void setPlayerFolder(const QString& folder) {
    playerFolder() = folder;
}

PlayerBackends* playerBackends() {
    static PlayerBackends* const backends = [] {
        const std::filesystem::path folder =
            playerFolder().isEmpty() ? ProgramFolder::forRunningProgram().file("")
                                     : std::filesystem::path(QFile::encodeName(playerFolder()).toStdString());
        PluginFile plugin(folder / "players.so");
        PlayerBackends* found = qobject_cast<PlayerBackends*>(plugin.instance());
        if (!found)
            qWarning("%s", qPrintable(plugin.errorString()));
        return found;
    }();
    return backends;
}

float linearVolume(int hundredthsOfDb) {
    const double db = -std::max(0, hundredthsOfDb) / 100.0;
    return static_cast<float>(std::pow(10.0, db / 20.0));
}

QtMediaPlayer::QtMediaPlayer(QObject* parent) : EventPlayer(parent) {}

QtMediaPlayer::~QtMediaPlayer() = default;

void QtMediaPlayer::play(const std::string& path) {
    if (!m_backend) {
        PlayerBackends* backends = playerBackends();
        if (!backends) {
            // Told from the event loop, as the backend would.
            QTimer::singleShot(0, this, &EventPlayer::failed);
            return;
        }
        m_backend = backends->mediaPlayer(
            {[this] { emit streamOpened(); }, [this] { emit streamEnded(); }, [this] { emit failed(); }},
            m_anchor);
        m_backend->setVolume(m_volume);
    }
    m_backend->play(qtPath(path));
}

void QtMediaPlayer::stop() {
    if (m_backend)
        m_backend->stop();
}

void QtMediaPlayer::setAttenuation(int hundredthsOfDb) {
    m_volume = linearVolume(hundredthsOfDb);
    if (m_backend)
        m_backend->setVolume(m_volume);
}

void QtMediaPlayer::setVideoAnchor(QWidget* anchor) {
    m_anchor = anchor;
}

QtClickPlayer::QtClickPlayer() = default;

QtClickPlayer::~QtClickPlayer() = default;

void QtClickPlayer::play(const std::string& path) {
    if (!m_backend) {
        PlayerBackends* backends = playerBackends();
        if (!backends)
            return;
        m_backend = backends->clickPlayer();
    }
    m_backend->play(qtPath(path));
}

void QtClickPlayer::stop() {
    if (m_backend)
        m_backend->stop();
}

} // namespace qc
