#pragma once
// Dialog6: the hour announcement settings window. Its choices are the running announcement's, so
// its lifetime is the announcement's: confirming hides it, cancelling with a mode chosen and the
// close label close it for good, and the announcement stops until a window is created again.
#include "chrome/seams.h"
#include "chrome/ui/skinned_window.h"

#include <array>
#include <memory>

class QGroupBox;
class QCheckBox;
class QRadioButton;

namespace qc {

// Not included: moc cannot read the C++20 library headers the time types pull in.
class AnnouncementModel;
class HourAnnouncement;
struct AnnouncementParts;
struct VoiceStart;
enum class WindowAfter;

class AnnouncementSettingsWindow : public SkinnedWindow {
    Q_OBJECT
public:
    AnnouncementSettingsWindow(const ProgramFolder& folder, HourAnnouncement& announcement,
                               const AnnouncementParts& parts, QWidget* parent = nullptr);
    ~AnnouncementSettingsWindow() override;

    // The start-up's part once LoadVoiceTime has decided to create the window hidden.
    void begin(const VoiceStart& start);

protected:
    void reject() override;

private:
    void buildChrome();
    void buildModes();
    void buildKindFrame();
    void buildRunFrame();
    void buildHoursFrame();
    void buildButtons();

    void render();
    void confirm();
    void cancel();
    void finish(WindowAfter after);

    std::unique_ptr<AnnouncementModel> m_model;
    std::array<QRadioButton*, 3> m_modes{};   // Option1(0) … Option1(2)
    std::array<QRadioButton*, 2> m_kinds{};   // Option2(1), Option2(2)
    std::array<QRadioButton*, 2> m_places{};  // Wins(1), Wins(2)
    std::array<QCheckBox*, 24> m_hourBoxes{}; // Check(1) … Check(24)
    QGroupBox* m_modeFrame = nullptr;         // Frame1
    QGroupBox* m_kindFrame = nullptr;         // Frame2
    QGroupBox* m_hoursFrame = nullptr;        // Frame3
    QGroupBox* m_runFrame = nullptr;          // Frame5
};

} // namespace qc
