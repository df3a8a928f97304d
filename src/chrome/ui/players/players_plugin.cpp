// players.so: the plugin behind QtMediaPlayer (bells and films) and QtClickPlayer (the click).
#include "chrome/ui/player_backend.h"
#include "chrome/ui/players/multimedia_player.h"

#include <QSoundEffect>
#include <QUrl>

namespace qc {

namespace {

// A short WAV played from memory, without a film pipeline.
class SoundEffectClick final : public ClickBackend {
public:
    void play(const QString& path) override {
        const QUrl source = QUrl::fromLocalFile(path);
        if (m_effect.source() != source)
            m_effect.setSource(source);
        m_effect.play();
    }
    void stop() override { m_effect.stop(); }

private:
    QSoundEffect m_effect;
};

} // namespace

class PlayersPlugin final : public QObject, public PlayerBackends {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "cn.qingchuang.PlayerBackends/1")
    Q_INTERFACES(qc::PlayerBackends)

public:
    std::unique_ptr<MediaBackend> mediaPlayer(PlayerEvents events, QWidget* videoAnchor) override {
        return std::make_unique<MultimediaPlayer>(std::move(events), videoAnchor);
    }
    std::unique_ptr<ClickBackend> clickPlayer() override { return std::make_unique<SoundEffectClick>(); }
};

} // namespace qc

#include "players_plugin.moc"
