#pragma once
// Dialog4: the reminder calendar. A month calendar with month and year choosers; a click on a day
// opens the entry window SetTimeS for it, and days that hold reminders are marked. Created at the
// first opening and afterwards only hidden, so it keeps its month and year.
#include "chrome/seams.h"
#include "chrome/ui/skinned_window.h"

#include <QDate>

#include <functional>
#include <memory>

class QCalendarWidget;
class QComboBox;
class QLineEdit;
class QModelIndex;
class QScrollBar;

namespace qc {

class Clock;
class LiveAnnouncement;
class ReminderCalendar;
class ReminderMarks;
class ReminderEntryWindow;

class ReminderCalendarWindow : public SkinnedWindow {
    Q_OBJECT
public:
    ReminderCalendarWindow(const ProgramFolder& folder, const Clock& clock, ClosingNotifier& notifier,
                           QWidget* parent = nullptr);
    ~ReminderCalendarWindow() override;

    // The marks follow the store: after a save here and after each check that took records out.
    void refreshMarks();
    // A button "日历同步" that opens the calendar sync's window.
    void addCalendarSyncOpener(std::function<void()> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildChrome();
    void buildChoosers();
    void buildCalendar();
    void render();
    // Marks the days of reminders among those the page shows: the store may hold many years.
    void markPage();
    void openEntry(const QDate& day);
    QDate dateOf(const QModelIndex& cell) const;
    bool showMarkTip(QEvent* event);
    QString remindersOf(const QDate& day) const;
    void describeDay(bool spoken);
    bool stepYear(int key);
    bool openOnKey(QEvent* event);

    std::unique_ptr<ReminderCalendar> m_state;
    ClosingNotifier& m_notifier;
    ReminderEntryWindow* m_entry = nullptr; // SetTimeS, built at its first opening
    std::unique_ptr<ReminderMarks> m_marks;

    QComboBox* m_month = nullptr;          // Combo1
    QLineEdit* m_yearBox = nullptr;        // Text1
    QScrollBar* m_year = nullptr;          // VScroll1
    QCalendarWidget* m_calendar = nullptr; // MonthView1
    LiveAnnouncement* m_announcement = nullptr;
};

} // namespace qc
