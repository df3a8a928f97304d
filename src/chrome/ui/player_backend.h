#pragma once
// The players behind QtMediaPlayer and QtClickPlayer live in the plugin players.so of the program
// folder, loaded at the first sound: Qt Multimedia and its backend stay out of start-up.
#include <QObject>
#include <QString>

#include <filesystem>
#include <functional>
#include <memory>

class QWidget;

namespace qc {

struct PlayerEvents {
    std::function<void()> opened;
    std::function<void()> ended;
    std::function<void()> failed;
};

class MediaBackend {
public:
    virtual ~MediaBackend() = default;
    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;
    virtual void setVolume(float linear) = 0;
};

class ClickBackend {
public:
    virtual ~ClickBackend() = default;
    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;
};

class PlayerBackends {
public:
    virtual ~PlayerBackends() = default;
    // Films show beside `videoAnchor`; without one the player plays sound only.
    virtual std::unique_ptr<MediaBackend> mediaPlayer(PlayerEvents events, QWidget* videoAnchor) = 0;
    virtual std::unique_ptr<ClickBackend> clickPlayer() = 0;
};

// The plugin of the program folder `root`, loaded at the first call for that folder; nothing when
// it is missing or broken.
PlayerBackends* playerBackends(const std::filesystem::path& root);

} // namespace qc

Q_DECLARE_INTERFACE(qc::PlayerBackends, "cn.qingchuang.PlayerBackends/1")
