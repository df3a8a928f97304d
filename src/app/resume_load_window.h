#pragma once
// StudyPlan: the resume and load window, "学习设定". Takes up a day without Start. "继续学习" continues the
// day stored in ok.ini where the clock says it is; "载入学习" runs a day begun before the program was opened,
// from a moment today or yesterday. Built at the first opening and afterwards only hidden.
#include "chrome/ui/skinned_window.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace qc {

// Not included: moc cannot read the C++20 library headers the time types pull in.
class LessonEngine;

class ResumeLoadWindow : public SkinnedWindow {
    Q_OBJECT
public:
    ResumeLoadWindow(const ProgramFolder& folder, LessonEngine& engine, QWidget* parent = nullptr);

signals:
    // The engine's view changed: the main window shows it again.
    void dayChanged();

private:
    void buildLoadPage(QGroupBox* page);
    void showPage(int page);
    void onContinue();
    void onLoad();
    void hideWhenTheDayRuns(bool runs);

    LessonEngine& m_engine;
    std::array<QGroupBox*, 2> m_pages{};
    std::array<QRadioButton*, 2> m_days{};
    std::array<QComboBox*, 3> m_time{};
    QLabel* m_hint = nullptr;
};

} // namespace qc
