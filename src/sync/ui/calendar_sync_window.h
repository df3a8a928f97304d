#pragma once
// "日历同步": the server, the account and the calendars to sync with, the plan's switch, 立即同步
// and the status line. The settings are stored (the password in the keyring) when the student
// syncs or finds the calendars.
#include "sync/ui/calendar_sync.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qc {

class CalendarSyncWindow final : public QDialog {
    Q_OBJECT
public:
    CalendarSyncWindow(CalendarSync& sync, QWidget* parent = nullptr);

private:
    void showSettings();
    SyncSettings entered() const;
    void fillCalendars(const std::vector<FoundCalendar>& found);
    void findCalendars();
    void syncNow();
    void trust();
    void showStatus(const QString& status);

    CalendarSync& m_sync;
    QCheckBox* m_on;
    QLineEdit* m_server;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QPushButton* m_find;
    QComboBox* m_calendar;
    QCheckBox* m_planOn;
    QComboBox* m_planCalendar;
    QPushButton* m_syncNow;
    QPushButton* m_trust;
    QLabel* m_status;
    std::string m_pinned;
};

} // namespace qc
