#include "chrome/ui/players/multimedia_player.h"

#include "chrome/ui/look.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QScreen>
#include <QUrl>
#include <QVideoWidget>

namespace qc {

MultimediaPlayer::MultimediaPlayer(PlayerEvents events, QWidget* videoAnchor)
    : m_events(std::move(events)), m_anchor(videoAnchor) {}

MultimediaPlayer::~MultimediaPlayer() {
    // A player that reports while it is taken down must not reach this half-gone object.
    if (m_player)
        m_player->disconnect(this);
}

QMediaPlayer& MultimediaPlayer::player() {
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
        m_events.failed();
    });
    connect(m_player.get(), &QMediaPlayer::hasVideoChanged, this, &MultimediaPlayer::showFilm);
    return *m_player;
}

// The pipeline and its threads go; the next play builds a new one. Taken down from the event loop:
// this may run inside one of the player's own signals.
void MultimediaPlayer::release() {
    if (!m_player)
        return;
    m_player->disconnect(this);
    m_player.release()->deleteLater();
}

// A player that failed is replaced: given the same file again it would report nothing new and seem
// to play, and errors it still holds for the bad file would be taken for the next one's.
void MultimediaPlayer::play(const QString& path) {
    if (m_failed)
        release();
    QMediaPlayer& p = player();
    p.stop();
    m_opened = false;
    m_failed = false;
    p.setSource(QUrl::fromLocalFile(path));
    p.play();
}

void MultimediaPlayer::stop() {
    if (m_player)
        m_player->stop();
    showFilm(false);
}

void MultimediaPlayer::setVolume(float linear) {
    m_volume = linear;
    if (m_audio)
        m_audio->setVolume(m_volume);
}

// Right of the main window, or left of it where the screen ends.
void MultimediaPlayer::showFilm(bool film) {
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

void MultimediaPlayer::onStatus(int status) {
    switch (status) {
    case QMediaPlayer::LoadedMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
        if (!m_opened && !m_failed && m_player->playbackState() != QMediaPlayer::StoppedState) {
            m_opened = true;
            m_events.opened();
        }
        break;
    case QMediaPlayer::EndOfMedia:
        if (!m_opened)
            break;
        m_opened = false;
        showFilm(false);
        // Released before the news: a listener may start the next sound at once.
        release();
        m_events.ended();
        break;
    default:
        break;
    }
}

} // namespace qc
