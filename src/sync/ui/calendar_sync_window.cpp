/*
 * Shows the calendar sync settings held by a CalendarSync, lets the student find the server's
 * calendars and sync, and mirrors the sync status. showSettings copies the stored settings into
 * the widgets once, at construction. entered() reads the widgets back whenever findCalendars,
 * syncNow or trust hands them to CalendarSync. The typed password travels beside the settings, not
 * inside them, and is cleared from its field once apply succeeds. showStatus is both called
 * directly and connected to statusChanged, and it sets the trust button's visibility each time.
 */
#include "sync/ui/calendar_sync_window.h"

#include "chrome/ui/look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qc {

namespace {

// Sets both names and hands the same pointer back, so a widget can be created, named and stored in
// one member initializer.
template <class Widget> Widget* named(Widget* widget, const QString& name, const QString& accessible) {
    widget->setObjectName(name);
    widget->setAccessibleName(accessible);
    return widget;
}

// The choice of a calendar: its name shown, its path kept.
void choose(QComboBox* box, const std::string& path) {
    // Items are matched by their data, the path, not by the shown name. A path not in the list is
    // added, with the path as its text too, and selected, so a stored calendar survives a list
    // that lacks it. For example, with "/a/" and "/b/" listed, "/c/" becomes a third item at index
    // 2. An empty path that matches nothing leaves the selection as it is.
    const int at = box->findData(qs(path));
    if (at >= 0) {
        box->setCurrentIndex(at);
    } else if (!path.empty()) {
        box->addItem(qs(path), qs(path));
        box->setCurrentIndex(box->count() - 1);
    }
}

} // namespace

// Every widget gets the dialog as parent, so Qt deletes them with it. The initializers follow the
// header's member order, which is the order they run in.
CalendarSyncWindow::CalendarSyncWindow(CalendarSync& sync, QWidget* parent)
    : QDialog(parent), m_sync(sync), m_on(named(new QCheckBox(QStringLiteral("开启日历同步"), this),
                                                QStringLiteral("syncOn"), QStringLiteral("开启日历同步"))),
      m_server(named(new QLineEdit(this), QStringLiteral("server"), QStringLiteral("服务器地址"))),
      m_user(named(new QLineEdit(this), QStringLiteral("user"), QStringLiteral("用户名"))),
      m_password(named(new QLineEdit(this), QStringLiteral("password"), QStringLiteral("密码"))),
      m_find(named(new QPushButton(QStringLiteral("查找日历"), this), QStringLiteral("findCalendars"),
                   QStringLiteral("查找日历"))),
      m_calendar(named(new QComboBox(this), QStringLiteral("calendar"), QStringLiteral("提醒所用的日历"))),
      m_planOn(named(new QCheckBox(QStringLiteral("把学习计划放进日历"), this), QStringLiteral("planOn"),
                     QStringLiteral("把学习计划放进日历"))),
      m_planCalendar(
          named(new QComboBox(this), QStringLiteral("planCalendar"), QStringLiteral("学习计划所用的日历"))),
      m_syncNow(named(new QPushButton(QStringLiteral("立即同步"), this), QStringLiteral("syncNow"),
                      QStringLiteral("立即同步"))),
      m_trust(named(new QPushButton(QStringLiteral("信任此证书"), this), QStringLiteral("trust"),
                    QStringLiteral("信任此证书"))),
      m_status(named(new QLabel(this), QStringLiteral("status"), QStringLiteral("同步状态"))) {
    setObjectName(QStringLiteral("CalendarSync"));
    setWindowTitle(QStringLiteral("日历同步"));
    setFont(songFont());
    m_password->setEchoMode(QLineEdit::Password);
    m_server->setPlaceholderText(QStringLiteral("https://example.org/remote.php/dav"));
    m_status->setWordWrap(true);
    // The status is selectable and reachable by Tab, so it can be read and copied with the
    // keyboard.
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_status->setFocusPolicy(Qt::TabFocus);
    auto* form = new QFormLayout;
    form->addRow(m_on);
    // A row given label text gets a label whose & marks the shortcut that moves focus to that
    // row's field.
    form->addRow(QStringLiteral("服务器地址(&S)："), m_server);
    form->addRow(QStringLiteral("用户名(&U)："), m_user);
    form->addRow(QStringLiteral("密码(&P)："), m_password);
    form->addRow(m_find);
    form->addRow(QStringLiteral("提醒的日历(&C)："), m_calendar);
    form->addRow(m_planOn);
    form->addRow(QStringLiteral("计划的日历(&L)："), m_planCalendar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_syncNow);
    layout->addWidget(m_trust);
    layout->addWidget(m_status);
    connect(m_find, &QPushButton::clicked, this, &CalendarSyncWindow::findCalendars);
    connect(m_syncNow, &QPushButton::clicked, this, &CalendarSyncWindow::syncNow);
    connect(m_trust, &QPushButton::clicked, this, &CalendarSyncWindow::trust);
    connect(&m_sync, &CalendarSync::statusChanged, this, &CalendarSyncWindow::showStatus);
    // Enter in the dialog presses 立即同步.
    m_syncNow->setDefault(true);
    // The connection comes before the initial calls, so the widgets start from the stored settings
    // and the current status, and any later status change replaces it.
    showSettings();
    showStatus(m_sync.status());
}

void CalendarSyncWindow::showSettings() {
    const SyncSettings& s = m_sync.settings();
    m_on->setChecked(s.on);
    m_server->setText(qs(s.server));
    m_user->setText(qs(s.user));
    // The password itself is never read back; the placeholder only marks that one is saved.
    m_password->setPlaceholderText(m_sync.hasPassword() ? QStringLiteral("（已保存）") : QString());
    choose(m_calendar, s.calendar);
    m_planOn->setChecked(s.planOn);
    choose(m_planCalendar, s.planCalendar);
    // No widget shows the pinned certificate. It is kept here so entered() hands it back
    // unchanged, or as trust set it.
    m_pinned = s.pinned;
}

// Server and user are trimmed. Both calendars come from the item data, so the path is stored, not
// the shown name. The values are positional and follow SyncSettings' order.
SyncSettings CalendarSyncWindow::entered() const {
    return {m_on->isChecked(),
            m_server->text().trimmed().toStdString(),
            m_user->text().trimmed().toStdString(),
            m_calendar->currentData().toString().toStdString(),
            m_planOn->isChecked(),
            m_planCalendar->currentData().toString().toStdString(),
            m_pinned};
}

void CalendarSyncWindow::fillCalendars(const std::vector<FoundCalendar>& found) {
    // The choices are read before the boxes are cleared, since clearing drops them.
    const SyncSettings now = entered();
    for (QComboBox* box : {m_calendar, m_planCalendar}) {
        // Both boxes get the same list, each item showing the name and keeping the path.
        box->clear();
        for (const FoundCalendar& calendar : found)
            box->addItem(qs(calendar.name), qs(calendar.path));
    }
    // A previous choice missing from the new list is added back by choose. When found is empty,
    // each box ends up holding only its earlier choice, or nothing when that choice was empty.
    choose(m_calendar, now.calendar);
    choose(m_planCalendar, now.planCalendar);
}

void CalendarSyncWindow::findCalendars() {
    showStatus(QStringLiteral("正在查找日历……"));
    // The password goes as typed, possibly empty, beside the entered settings.
    m_sync.findCalendars(entered(), m_password->text(),
                         [this](std::vector<FoundCalendar> found, QString error) {
                             fillCalendars(found);
                             // An error message wins. Otherwise an empty list gets its own
                             // message, and a non-empty one shows the count; three calendars, for
                             // example, give 找到 3 个日历.
                             showStatus(!error.isEmpty() ? error
                                        : found.empty() ? QStringLiteral("服务器上没有可放事件的日历")
                                                        : QStringLiteral("找到 %1 个日历").arg(found.size()));
                         });
}

void CalendarSyncWindow::syncNow() {
    // When apply refuses, nothing else changes, so the typed password stays for another try.
    if (!m_sync.apply(entered(), m_password->text()))
        return;
    // After a successful apply the field is emptied, and the placeholder shows again whether a
    // password is saved.
    m_password->clear();
    m_password->setPlaceholderText(m_sync.hasPassword() ? QStringLiteral("（已保存）") : QString());
    // A sync runs only when the switch is on; otherwise the status line says that sync is off.
    if (m_on->isChecked())
        m_sync.syncNow();
    else
        showStatus(QStringLiteral("日历同步已关闭"));
}

void CalendarSyncWindow::trust() {
    // The pin is set before syncNow because entered() reads it there. If apply refuses, the window
    // still holds the new pin for the next attempt.
    m_pinned = m_sync.refusedCertificate().toStdString();
    syncNow();
}

void CalendarSyncWindow::showStatus(const QString& status) {
    m_status->setText(status);
    // The accessible description repeats the status for assistive tools.
    m_status->setAccessibleDescription(status);
    // The trust button is shown only while CalendarSync reports a refused certificate, and this is
    // checked anew with each status.
    m_trust->setVisible(!m_sync.refusedCertificate().isEmpty());
}

} // namespace qc
