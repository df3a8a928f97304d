/*
 * Synthesises the chimes and the click as mono 16-bit WAV files at 22050 samples per second. A
 * Track accumulates doubles: each strike adds a note built from a table of partials, each a sine
 * at the note's frequency times a ratio with its own exponential decay, running from the note's
 * start to the track's end. pcm then scales the sum to a chosen peak and fades the tail, and
 * writeWave wraps the samples in a RIFF header.
 */
#include "sounds.h"

#include "files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace assetgen {

namespace {

constexpr int rate = 22050;

struct Partial {
    double ratio;
    double amplitude;
    double decaySeconds;
};

// A small handbell: a warm fundamental, a hum below it and slightly inharmonic overtones.
constexpr Partial bellPartials[] = {
    {0.5, 0.12, 1.6},  {1.0, 1.0, 1.1},  {2.0, 0.42, 0.7},
    {3.01, 0.2, 0.45}, {4.17, 0.1, 0.3}, {5.43, 0.05, 0.2},
};
constexpr Partial clickPartials[] = {{1.0, 1.0, 0.006}, {1.93, 0.4, 0.003}};

struct Note {
    double startSeconds;
    double hertz;
    double gain;
};

class Track {
public:
    explicit Track(double seconds) : m_samples(static_cast<size_t>(seconds * rate), 0.0) {}

    template <size_t N> void strike(const Note& note, const Partial (&partials)[N]) {
        // E.g. a note at 0.32 s starts at sample 7056; a start past the end adds nothing.
        auto first = static_cast<size_t>(note.startSeconds * rate);
        for (size_t i = first; i < m_samples.size(); ++i) {
            double t = static_cast<double>(i - first) / rate;
            // A 3 ms attack ramp keeps each onset from clicking.
            double attack = 1 - std::exp(-t / 0.003);
            double sum = 0;
            for (const Partial& p : partials)
                sum += p.amplitude * std::exp(-t / p.decaySeconds) *
                       std::sin(2 * std::numbers::pi * note.hertz * p.ratio * t);
            m_samples[i] += note.gain * attack * sum;
        }
    }

    // Scales to the given peak and fades the last samples, so nothing clips or clicks.
    std::vector<qint16> pcm(double peak) const {
        // The tiny floor keeps a silent track from dividing by zero.
        double loudest = 1e-9;
        for (double s : m_samples)
            loudest = std::max(loudest, std::abs(s));
        // The fade lasts at most 1102 samples (a twentieth of a second) and at most a quarter of
        // the track; the 0.04 s click has 882 samples, so it fades over 220.
        size_t fade = std::min<size_t>(m_samples.size() / 4, rate / 20);
        std::vector<qint16> out(m_samples.size());
        for (size_t i = 0; i < m_samples.size(); ++i) {
            size_t left = m_samples.size() - i;
            double tail = left < fade ? static_cast<double>(left) / fade : 1.0;
            // At peak 0.8 the loudest sample becomes 26214.
            out[i] = static_cast<qint16>(std::lround(m_samples[i] / loudest * peak * tail * 32767));
        }
        return out;
    }

private:
    std::vector<double> m_samples;
};

// 16-bit PCM, mono.
bool writeWave(const QString& path, const std::vector<qint16>& samples) {
    auto dataSize = static_cast<quint32>(samples.size() * 2);
    QByteArray bytes("RIFF");
    putLittleEndian(bytes, 36 + dataSize, 4);
    bytes.append("WAVEfmt ");
    putLittleEndian(bytes, 16, 4);
    putLittleEndian(bytes, 1, 2); // PCM
    putLittleEndian(bytes, 1, 2); // mono
    putLittleEndian(bytes, rate, 4);
    // Bytes per second, then bytes per sample frame: two per mono 16-bit sample.
    putLittleEndian(bytes, rate * 2, 4);
    putLittleEndian(bytes, 2, 2);
    putLittleEndian(bytes, 16, 2);
    bytes.append("data");
    putLittleEndian(bytes, dataSize, 4);
    for (qint16 s : samples)
        putLittleEndian(bytes, static_cast<quint16>(s), 2);
    return writeFile(path, bytes);
}

constexpr double C5 = 523.25, D5 = 587.33, E5 = 659.26, F5 = 698.46, G5 = 783.99, A5 = 880.0, C6 = 1046.5;

bool writeChime(const QString& path, double seconds, const std::vector<Note>& notes) {
    Track track(seconds);
    for (const Note& note : notes)
        track.strike(note, bellPartials);
    return writeWave(path, track.pcm(0.8));
}

} // namespace

bool writeSounds(const QString& dir) {
    bool ok = writeChime(dir + QStringLiteral("/shangke.wav"), 2.6,
                         {{0.0, C5, 0.8}, {0.32, E5, 0.8}, {0.64, G5, 0.85}, {0.96, C6, 1.0}});
    // &= keeps writing every file after a failure while still reporting it.
    ok &= writeChime(dir + QStringLiteral("/xiake.wav"), 2.6,
                     {{0.0, C6, 0.8}, {0.32, G5, 0.8}, {0.64, E5, 0.85}, {0.96, C5, 1.0}});
    ok &= writeChime(dir + QStringLiteral("/the end.wav"), 4.3,
                     {{0.0, C5, 0.7},
                      {0.22, E5, 0.7},
                      {0.44, G5, 0.75},
                      {0.66, C6, 0.85},
                      {1.0, A5, 0.7},
                      {1.22, C6, 0.75},
                      {1.44, G5, 0.7},
                      {1.8, F5, 0.7},
                      {2.02, A5, 0.7},
                      {2.24, G5, 0.75},
                      {2.46, D5, 0.65},
                      {2.8, C5, 0.6},
                      {2.8, E5, 0.6},
                      {2.8, G5, 0.6},
                      {2.8, C6, 0.8}});

    Track click(0.04);
    click.strike({0.0, 1800, 1.0}, clickPartials);
    ok &= writeWave(dir + QStringLiteral("/bpp.wav"), click.pcm(0.35));
    return ok;
}

} // namespace assetgen
