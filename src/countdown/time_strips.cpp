#include "countdown/time_strips.h"

#include "chrome/titles.h"
#include "countdown/countdown.h"
#include "countdown/counting.h"

#include <utility>

namespace qc {

namespace {

constexpr const char* kEnded = "倒计时结束！";

std::size_t characters(const std::string& utf8) {
    std::size_t count = 0;
    for (char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

} // namespace

TimeStrips::TimeStrips(ProgramFolder folder, const Clock& clock, std::uint32_t endHold)
    : m_folder(std::move(folder)), m_clock(clock), m_endHold(endHold) {}

void TimeStrips::startUp() {
    if (OptRead(m_folder) == 0) {
        m_counting = true;
        m_timer4Asked = true;
        // Shown at the next tick of Timer4 when the companion has counted before.
        const std::string count = countSoFar(m_folder);
        if (!count.empty())
            m_view.counting.text = count + kMinutes;
    }
    RefreshCountdown();
    if (!m_view.countdown.text.empty())
        m_view.countdown.visible = true;
    changed();
}

void TimeStrips::RefreshCountdown() {
    const CountdownReading reading = readCountdown(m_folder.okIni(), m_clock);
    if (reading.ended) {
        if (!m_holding)
            endSequence();
        return;
    }
    if (reading.text && *reading.text != m_view.countdown.text) {
        m_view.countdown.text = *reading.text;
        ++m_textRevision;
        changed();
    }
}

void TimeStrips::endSequence() {
    // The start-up's pass over a hidden strip ends no countdown of the user's.
    if (m_endNotifier && m_view.countdown.visible)
        m_endNotifier->showNotice(kEnded, kNoticeTitle);
    m_view.countdown.text = kEnded;
    m_holdRevision = ++m_textRevision;
    m_holding = true;
    m_view.countdownEnding = true;
    m_showAfterHold = false;
    m_holdFrom = m_clock.milliseconds();
    changed();
    if (m_endHold == 0)
        endHold();
}

void TimeStrips::endHold() {
    m_holding = false;
    m_view.countdownEnding = false;
    // A countdown started during the hold keeps its strip.
    if (m_holdRevision != m_textRevision)
        return;
    m_view.countdown.visible = std::exchange(m_showAfterHold, false);
    m_view.countdown.text.clear();
    ++m_textRevision;
    changed();
}

void TimeStrips::countdownStarted() {
    RefreshCountdown();
    m_view.countdown.visible = true;
    m_showAfterHold = m_holding;
    changed();
}

void TimeStrips::timer7Tick() {
    if (m_holding && static_cast<std::uint32_t>(m_clock.milliseconds() - m_holdFrom) >= m_endHold)
        endHold();
    if (m_view.countdown.visible && !m_view.countdown.text.empty())
        RefreshCountdown();
    followCount();
}

std::optional<long long> TimeStrips::secondsToCountdownEnd() const {
    if (!m_view.countdown.visible || m_view.countdown.text.empty() || m_holding)
        return std::nullopt;
    const CountdownReading reading = readCountdown(m_folder.okIni(), m_clock);
    return reading.ended ? 0 : reading.remaining;
}

void TimeStrips::timer4Tick() {
    StripState& strip = m_view.counting;
    if (strip.visible || strip.text.empty())
        return;
    strip.visible = true;
    changed();
}

// The count changes once a minute: the strip follows it with the second's tick, which looks at
// ok.ini anyway, so Timer4 need not wake the program every 150 ms once the strip shows.
void TimeStrips::followCount() {
    if (!m_counting || m_view.counting.text.empty())
        return;
    std::string text = LoadTime(m_folder) + kMinutes;
    if (text == m_view.counting.text)
        return;
    m_view.counting.text = std::move(text);
    changed();
}

void TimeStrips::hideCountdown() {
    m_view.countdown.visible = false;
    changed();
}

void TimeStrips::showCountdownAgain() {
    if (characters(m_view.countdown.text) > 1) {
        m_view.countdown.visible = true;
        changed();
    }
}

void TimeStrips::showCountingAgain() {
    if (!m_view.counting.text.empty())
        setTimer4(true);
}

void TimeStrips::setTimer4(bool on) {
    m_timer4Asked = on;
    changed();
}

void TimeStrips::countingOn(std::string text) {
    m_counting = true;
    m_timer4Asked = true;
    m_view.counting.text = std::move(text);
    changed();
}

void TimeStrips::countingOff() {
    m_counting = false;
    m_timer4Asked = false;
    m_view.counting = {};
    changed();
}

void TimeStrips::changed() {
    // Timer4 only shows a hidden strip that has text: otherwise its tick would do nothing.
    m_view.timer4 = m_timer4Asked && !m_view.counting.text.empty() && !m_view.counting.visible;
    if (m_changed)
        m_changed();
}

} // namespace qc
