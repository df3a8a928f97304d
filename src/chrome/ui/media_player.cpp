#include "chrome/ui/media_player.h"

#include "chrome/ui/look.h"
#include "chrome/ui/qt_path.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QScreen>
#include <QUrl>
#include <QVideoWidget>

#include <algorithm>
#include <cmath>

namespace qc {

float linearVolume(int hundredthsOfDb) {
    const double db = -std::max(0, hundredthsOfDb) / 100.0;
    return static_cast<float>(std::pow(10.0, db / 20.0));
}

QtMediaPlayer::QtMediaPlayer(QObject* parent) : EventPlayer(parent) {}

QtMediaPlayer::~QtMediaPlayer() {
    // A player that reports while it is taken down must not reach this half-gone object.
    if (m_player)
        m_player->disconnect(this);
}

QMediaPlayer& QtMediaPlayer::player() {
    if (m_player)
        return *m_player;
    if (!m_audio)
        m_audio = std::make_unique<QAudioOutput>();
    m_audio->setVolume(m_volume);
    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(m_audio.get());
    if (m_anchor && !m_video) {
        m_video = std::make_unique<QVideoWidget>();
        m_video->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        m_video->setWindowTitle(QStringLiteral("播放音乐和电影"));
        m_video->resize(tw(2555), tw(2055));
    }
    if (m_video)
        m_player->setVideoOutput(m_video.get());
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) { onStatus(status); });
    connect(m_player.get(), &QMediaPlayer::playbackStateChanged, this,
            [this] { onStatus(m_player->mediaStatus()); });
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this, [this] {
        // The backend raises more than one error for one bad file; the user hears of it once.
        if (m_failed)
            return;
        m_failed = true;
        showFilm(false);
        emit failed();
    });
    connect(m_player.get(), &QMediaPlayer::hasVideoChanged, this, &QtMediaPlayer::showFilm);
    return *m_player;
}

// A player that failed is replaced: given the same file again it would report nothing new and seem
// to play, and errors it still holds for the bad file would be taken for the next one's.
void QtMediaPlayer::play(const std::string& path) {
    if (m_failed) {
        m_player->disconnect(this);
        m_player.reset();
    }
    QMediaPlayer& p = player();
    p.stop();
    m_opened = false;
    m_failed = false;
    p.setSource(QUrl::fromLocalFile(qtPath(path)));
    p.play();
}

void QtMediaPlayer::stop() {
    if (m_player)
        m_player->stop();
    showFilm(false);
}

void QtMediaPlayer::setAttenuation(int hundredthsOfDb) {
    m_volume = linearVolume(hundredthsOfDb);
    if (m_audio)
        m_audio->setVolume(m_volume);
}

void QtMediaPlayer::setVideoAnchor(QWidget* anchor) {
    m_anchor = anchor;
}

// Right of the main window, or left of it where the screen ends.
void QtMediaPlayer::showFilm(bool film) {
    if (!m_video)
        return;
    if (!film) {
        m_video->hide();
        return;
    }
    const QRect beside = m_anchor->frameGeometry();
    QPoint place(beside.right() + 1, beside.top());
    if (const QScreen* screen = m_anchor->screen();
        screen && place.x() + m_video->width() > screen->availableGeometry().right())
        place.setX(beside.left() - m_video->width());
    m_video->move(place);
    m_video->show();
}

void QtMediaPlayer::onStatus(int status) {
    switch (status) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
        if (!m_opened && !m_failed && m_player->playbackState() != QMediaPlayer::StoppedState) {
            m_opened = true;
            emit streamOpened();
        }
        break;
    case QMediaPlayer::EndOfMedia:
        if (!m_opened)
            break;
        m_opened = false;
        showFilm(false);
        emit streamEnded();
        break;
    default:
        break;
    }
}

} // namespace qc
