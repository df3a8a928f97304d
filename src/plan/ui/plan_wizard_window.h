/*
 * Declares the two-page wizard window, which edits a new plan through a PlanWizardEditor it owns.
 * Page 1's widgets feed the editor directly. nextPage advances the editor and builds the subject
 * rows, backToPageOne undoes that, and save closes the dialog only when the editor stores the
 * plan. The width and height constants are twips, which tw turns into pixels whenever the window
 * is resized for a page.
 */
#pragma once
// The plan wizard `Dialog5`: dates, rest weekdays and the number of subjects on page 1; name,
// chapters and passes of each subject on page 2; " 好啦！" stores the plan.
#include "chrome/seams.h"
#include "chrome/ui/skinned_window.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qc {

class ClickLabel;
class Clock;
class LiveAnnouncement;
class PlanWizardEditor;
class WizardRows;

class PlanWizardWindow : public SkinnedWindow {
    Q_OBJECT
public:
    // This is the width at construction. kPageTwoWidth is used once nextPage shows page 2.
    static constexpr int kFullWidth = 10125;
    static constexpr int kPageTwoWidth = 10155;
    // This is page 1's width, and paintEvent draws page 1's edge line at it.
    static constexpr int kNarrowWidth = 4545;
    static constexpr int kHeight = 4800;

    PlanWizardWindow(const ProgramFolder& folder, const Clock& clock, Prompter& prompter,
                     QWidget* parent = nullptr);
    ~PlanWizardWindow() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildDates();
    void buildWeekdays();
    void buildSubjectArea();
    void buildFooter();
    void buildButtons();
    QPushButton* addButton(const char* name, const QString& text, int left, int top);
    void setWidths(int windowTwips, int titleTwips);
    void setPageOneLocked(bool locked);

    void nextPage();
    void backToPageOne();
    void chooseChapters(int row, int chapters);
    void choosePasses(int row, int position);
    void stepRows(bool down);
    void showStepButtons();
    void showFooter();
    void speakChanges(bool warningAppeared);
    void flashWarning();
    void save();

    const Clock& m_clock;
    std::unique_ptr<PlanWizardEditor> m_editor;
    QPixmap m_face;
    QLabel* m_title = nullptr;
    ClickLabel* m_close = nullptr;
    // Index 0 is the start date and index 1 is the end date, for both the frames and the pickers.
    QGroupBox* m_dateFrames[2] = {};
    QDateEdit* m_pickers[2] = {};
    // Box i stands for weekday i + 1, with 星期一 as 1.
    QCheckBox* m_checks[7] = {};
    QComboBox* m_count = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_done = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_down = nullptr;
    QPushButton* m_up = nullptr;
    QLabel* m_used = nullptr;
    QLabel* m_left = nullptr;
    QLabel* m_warning = nullptr;
    WizardRows* m_rows = nullptr;
    LiveAnnouncement* m_announcement = nullptr;
    QString m_budget; // the work days as last spoken
};

} // namespace qc
