#pragma once
// The bell and film player on Qt Multimedia. Its pipeline lives from a play to the end of the
// stream: a bell holds nothing once it has rung.
#include "chrome/ui/player_backend.h"

#include <QObject>

#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;

namespace qc {

class MultimediaPlayer final : public QObject, public MediaBackend {
public:
    MultimediaPlayer(PlayerEvents events, QWidget* videoAnchor);
    ~MultimediaPlayer() override;

    void play(const QString& path) override;
    void stop() override;
    void setVolume(float linear) override;

private:
    QMediaPlayer& player();
    void release();
    void onStatus(int status);
    void showFilm(bool film);

    PlayerEvents m_events;
    QWidget* m_anchor;
    // The player goes first, before its outputs.
    std::unique_ptr<QAudioOutput> m_audio;
    std::unique_ptr<QVideoWidget> m_video;
    std::unique_ptr<QMediaPlayer> m_player;
    float m_volume = 1.0F;
    bool m_opened = false;
    bool m_failed = false; // this play has reported its error
};

} // namespace qc
