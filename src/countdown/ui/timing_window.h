#pragma once
// Dialog2: the timing window. Switches computer-time counting on or off, starts a countdown to a
// named event, and opens the record of computer use. It renders TimingChoices and forwards every click
// and entry to it. Hidden by OK, Cancel and close, so it keeps its state;
// a countdown start unloads it, so the next opening starts afresh.
#include "chrome/ui/skinned_window.h"
#include "countdown/timing_parts.h"

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;

namespace qc {

// Not included: moc cannot read the C++20 library headers the time types pull in.
class TimingChoices;

class TimingWindow : public SkinnedWindow {
    Q_OBJECT
public:
    TimingWindow(const ProgramFolder& folder, TimingParts parts, QWidget* parent = nullptr);
    ~TimingWindow() override;

    // A countdown was started: the window is to be unloaded.
    bool countdownStarted() const { return m_countdownStarted; }

private:
    void buildChrome();
    void buildModes();
    void buildCountingPanel();
    void buildCountdownPanel();
    void buildTimeFrame(QWidget* panel);
    void buildButtons();
    void render();

    void confirm();
    void startCountdown();
    void viewRecord();

    std::unique_ptr<TimingChoices> m_choices;
    bool m_countdownStarted = false;

    std::array<QRadioButton*, 2> m_Options{};
    std::array<QRadioButton*, 2> m_Option1{};
    std::array<QWidget*, 2> m_Frame1{};
    QWidget* m_TimeFrame = nullptr;
    QComboBox* m_Units = nullptr;
    QLineEdit* m_ShiJian = nullptr;
    std::array<QDateEdit*, 2> m_Day{};
    std::array<QTimeEdit*, 2> m_HPT{};
    std::array<QLabel*, 2> m_timeLabels{}; // Label(1) "从", Label(2) "到"
    QPushButton* m_ok = nullptr;           // Command1(0)
    QPushButton* m_Command2 = nullptr;
};

// What the main window's "计时功能" opens: the timing window, modally, built at the first opening
// and again after a countdown start unloaded it.
std::function<void()> timingWindowOpener(const ProgramFolder& folder, TimingParts parts, QWidget* parent);

} // namespace qc
