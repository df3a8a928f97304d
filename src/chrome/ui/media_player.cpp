/*
 * Plays the program's sounds and films through backends from a player plugin, which is loaded once
 * for each program folder. QtMediaPlayer relays its backend's stream events as its own signals,
 * while QtClickPlayer plays short sounds and reports nothing. Each player makes its backend at its
 * first play, and the media player keeps a volume set before then.
 */
#include "chrome/ui/media_player.h"

#include "chrome/program_folder.h"
#include "chrome/ui/player_backend.h"
#include "chrome/ui/plugin_file.h"
#include "chrome/ui/qt_path.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>

namespace qc {

namespace {

PlayerBackends* loadBackends(const std::filesystem::path& root) {
    PluginFile plugin(root / "players.so");
    PlayerBackends* found = qobject_cast<PlayerBackends*>(plugin.instance());
    if (!found)
        qWarning("%s", qPrintable(plugin.errorString()));
    return found;
}

} // namespace

PlayerBackends* playerBackends(const std::filesystem::path& root) {
    // The library stays loaded for the run and a broken one is told once. Players live on the UI
    // thread alone, so the table needs no lock.
    static std::map<std::filesystem::path, PlayerBackends*> loaded;
    // A root seen before keeps its entry even when its loading failed, so a missing plugin is
    // looked for and warned of only once.
    const auto [at, fresh] = loaded.try_emplace(root);
    if (fresh)
        at->second = loadBackends(root);
    return at->second;
}

float linearVolume(int hundredthsOfDb) {
    // Negative attenuations count as 0. For example, 3000 gives -30 dB, and 10^(-30/20) is about
    // 0.0316.
    const double db = -std::max(0, hundredthsOfDb) / 100.0;
    return static_cast<float>(std::pow(10.0, db / 20.0));
}

QtMediaPlayer::QtMediaPlayer(const ProgramFolder& folder, QObject* parent)
    : EventPlayer(parent), m_root(folder.root()) {}

QtMediaPlayer::~QtMediaPlayer() = default;

void QtMediaPlayer::play(const std::string& path) {
    // The anchor is handed over only here, when the backend is made, so an anchor set after the
    // first play does not reach the backend.
    if (!m_backend) {
        PlayerBackends* backends = playerBackends(m_root);
        if (!backends) {
            // Told from the event loop, as the backend would.
            QTimer::singleShot(0, this, &EventPlayer::failed);
            return;
        }
        m_backend = backends->mediaPlayer(
            {[this] { emit streamOpened(); }, [this] { emit streamEnded(); }, [this] { emit failed(); }},
            m_anchor);
        // Carries over an attenuation set before the backend existed.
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

QtClickPlayer::QtClickPlayer(const ProgramFolder& folder) : m_root(folder.root()) {}

QtClickPlayer::~QtClickPlayer() = default;

void QtClickPlayer::play(const std::string& path) {
    if (!m_backend) {
        PlayerBackends* backends = playerBackends(m_root);
        // Without the plugin a click is skipped without a word, since this player has no failed
        // signal.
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
