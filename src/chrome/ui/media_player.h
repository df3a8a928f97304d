#pragma once
// The players of the main window: `med` plays bells and films, `Media` the click. Windows follow a
// player through its events: a new stream opened, the end of the stream, an error; every play
// either opens a stream or fails, once.
#include "chrome/program_folder.h"
#include "chrome/seams.h"

#include <QObject>

#include <filesystem>
#include <memory>

class QWidget;

namespace qc {

class ClickBackend;
class MediaBackend;

class EventPlayer : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    using QObject::QObject;
    // Hundredths of a decibel below full volume: 0 is the loudest, 3000 is 30 dB quieter.
    virtual void setAttenuation(int hundredthsOfDb) = 0;

signals:
    void streamOpened();
    void streamEnded();
    void failed();
};

class QtMediaPlayer final : public EventPlayer {
    Q_OBJECT
public:
    // The player plugin comes from `folder`.
    explicit QtMediaPlayer(const ProgramFolder& folder, QObject* parent = nullptr);
    ~QtMediaPlayer() override;

    void play(const std::string& path) override;
    void stop() override;
    void setAttenuation(int hundredthsOfDb) override;
    // Films show in a small frameless window, 2555 × 2055 twips, beside `anchor`. Without an
    // anchor the player plays sound only.
    void setVideoAnchor(QWidget* anchor);

private:
    std::filesystem::path m_root;
    std::unique_ptr<MediaBackend> m_backend; // made at the first play
    QWidget* m_anchor = nullptr;
    float m_volume = 1.0F;
};

// `Media`: short sounds, without a film pipeline.
class QtClickPlayer final : public SoundPlayer {
public:
    explicit QtClickPlayer(const ProgramFolder& folder);
    ~QtClickPlayer() override;

    void play(const std::string& path) override;
    void stop() override;

private:
    std::filesystem::path m_root;
    std::unique_ptr<ClickBackend> m_backend; // made at the first play
};

// The linear volume Qt's audio output takes for an attenuation in hundredths of a decibel.
float linearVolume(int hundredthsOfDb);

} // namespace qc
