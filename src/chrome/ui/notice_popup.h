#pragma once
// The notice popup and the two ways to show it: modally (ShowNotice) and queued.
#include "chrome/seams.h"
#include "chrome/ui/skinned_window.h"

#include <QPointer>

#include <deque>
#include <set>
#include <utility>

class QLabel;

namespace qc {

// EventTip: the notice popup window, a title, a message, an icon and its close controls.
class NoticeWindow : public SkinnedWindow {
    Q_OBJECT
public:
    static constexpr const char* kDefaultTitle = "事 件 提 醒";

    explicit NoticeWindow(const ProgramFolder& folder, QWidget* parent = nullptr);
    // An empty title keeps the one shown; the message is cut at its first NUL. Both show as
    // written. A message too long for its label is shortened there, whole in the tooltip and the
    // accessible name.
    void setNotice(const QString& message, const QString& title);

private:
    QLabel* m_title;
    QLabel* m_message;
};

// Closes one notice's popup from elsewhere (a button on its desktop notification) as its own close
// would; closed before its turn has come, that notice is never shown.
class NoticeClose {
public:
    void close();

private:
    friend class NoticePopup;
    bool m_closed = false;
    QPointer<NoticeWindow> m_shown;
};

// ShowNotice: shows the popup modally and returns once it is closed. A notice asked for while another
// is on screen waits its turn: one popup at a time, in the order asked, none dropped. One object for
// the whole program, so that every caller shares the turns.
class NoticePopup final : public ModalNotifier {
public:
    explicit NoticePopup(ProgramFolder folder) : m_folder(std::move(folder)) {}
    void showNotice(const std::string& message, const std::string& title) override;
    // The same, and `close` can close it.
    void showNotice(const std::string& message, const std::string& title, NoticeClose& close);
    // The main window, which the popup belongs to while it is on screen.
    void setOwner(QWidget* owner) { m_owner = owner; }

private:
    void passTurn();

    ProgramFolder m_folder;
    QPointer<QWidget> m_owner;
    unsigned long long m_nextTurn = 0;
    unsigned long long m_serving = 0;
    std::set<unsigned long long> m_passed; // turns of notices closed before they came
};

// Returns at once and shows the notice from the event loop through `popup`, so the timer tick that
// rang a bell ends and keeps ticking (counters, progress, the next bell) while the popup waits to be
// closed. Notices posted meanwhile are shown one after the other by the same loop, never by a nested
// wait.
class PostedNoticePopup final : public QueuedNotifier {
public:
    explicit PostedNoticePopup(NoticePopup& popup) : m_popup(popup) {}
    void showNotice(const std::string& message, const std::string& title) override;

private:
    void showPending();

    NoticePopup& m_popup;
    std::deque<std::pair<std::string, std::string>> m_pending;
    bool m_scheduled = false;
};

} // namespace qc
