#pragma once
// The plan board `Dialog3`: the stored plan as a calendar on a blackboard, a month at a time.
#include "chrome/seams.h"
#include "chrome/ui/skinned_window.h"

#include <array>
#include <memory>
#include <optional>

class QHelpEvent;
class QLabel;
class QScrollBar;

namespace qc {

class ClickLabel;
class Clock;
class PlanBoard;
struct PlanReply;

class PlanBoardWindow : public SkinnedWindow {
    Q_OBJECT
public:
    PlanBoardWindow(const ProgramFolder& folder, const Clock& clock, Prompter& prompter,
                    std::unique_ptr<PlanBoard> board, QWidget* parent = nullptr);
    ~PlanBoardWindow() override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Cell {
        QLabel* day;
        QLabel* subject;
        QLabel* chapter;
    };
    void buildCells();
    void buildTitle();
    void buildSummary();
    void buildShiftControls();
    ClickLabel* addChalkLabel(const QString& name, const QString& text, const QRect& place);
    ClickLabel* addShadowPair(const char* name, int light, QPoint lightAt, QPoint darkAt,
                              const QString& text);
    void showPage();
    void speakPage();
    void showCellTip(QHelpEvent* help);
    void setAvailable(ClickLabel* area, bool available);
    void pageForward();
    void pageBack();
    void shiftPlan();
    void restorePlan();
    void exportCalendar();
    void tell(const PlanReply& reply);

    const Clock& m_clock;
    Prompter& m_prompter;
    std::unique_ptr<PlanBoard> m_board;
    QPixmap m_face;
    bool m_pictureFace = false;
    std::array<Cell, 42> m_cells{};
    QLabel* m_year = nullptr;
    QLabel* m_month = nullptr;
    ClickLabel* m_previous = nullptr;
    ClickLabel* m_next = nullptr;
    QScrollBar* m_scroll = nullptr;
    QLabel* m_scrollDays = nullptr;
    std::optional<QPointF> m_pressPoint; // set while the board is moved by hand
};

// "查看计划": opens the board modally over `parent`, or says that no plan is stored yet.
void runPlanBoard(const ProgramFolder& folder, const Clock& clock, Prompter& prompter, QWidget* parent);

} // namespace qc
