#pragma once
// Plan: the plan chooser window. Create a plan or look at the stored one.
#include "chrome/seams.h"
#include "chrome/ui/skinned_window.h"

namespace qc {

class ClickLabel;
class Clock;

class PlanChooserWindow : public SkinnedWindow {
    Q_OBJECT
public:
    static constexpr const char* kDescription =
        "一位优秀自考生制定的学习计划，每科成绩在90以上，现以取得毕业证书。现做成电子计划供您使用，"
        "希望能对您的学习有所帮助，谢谢！（此方法同样试用于其他计划）";
    static constexpr const char* kCreateHint = "提示：创建一份计划表";
    static constexpr const char* kViewHint = "提示：计划将以日历的形式象您展示";

    PlanChooserWindow(const ProgramFolder& folder, const Clock& clock, Prompter& prompter,
                      QWidget* parent = nullptr);

private:
    ClickLabel* addChoice(int index, const QString& text, int left);
    void addCloseMark();
    void openWizard();
    void openBoard();

    const Clock& m_clock;
    Prompter& m_prompter;
};

// What the main window's "学习计划" opens: the plan chooser, modally.
void openPlanChooser(const ProgramFolder& folder, const Clock& clock, Prompter& prompter, QWidget* parent);

} // namespace qc
