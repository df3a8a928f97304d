#pragma once
// The notice popup and ShowNotice, the one modal notice of the program.
#include "chrome/seams.h"
#include "chrome/ui/skinned_window.h"

#include <deque>
#include <utility>

class QLabel;
class QPushButton;

namespace qc {

class ClickLabel;

class EventTip : public SkinnedWindow {
    Q_OBJECT
public:
    static constexpr const char* kDefaultTitle = "事 件 提 醒";

    explicit EventTip(const ProgramFolder& folder, QWidget* parent = nullptr);
    // An empty title keeps the one shown; the message is cut at its first NUL.
    void setNotice(const QString& message, const QString& title);

private:
    QLabel* m_title;
    QLabel* m_message;
};

// Shows the popup modally and returns once it is closed. A notice asked for while another is on
// screen waits its turn: one popup at a time, in the order asked, none dropped.
void ShowNotice(const ProgramFolder& folder, const QString& message, const QString& title);

// Shows the notice and returns once it is closed.
class NoticePopup final : public ModalNotifier {
public:
    explicit NoticePopup(ProgramFolder folder) : m_folder(std::move(folder)) {}
    void showNotice(const std::string& message, const std::string& title) override;

private:
    ProgramFolder m_folder;
};

// Returns at once and shows the notice from the event loop, so the timer tick that rang a bell
// ends and keeps ticking (counters, progress, the next bell) while the popup waits to be closed.
// Notices posted meanwhile are shown one after the other by the same loop, never by a nested wait.
class PostedNoticePopup final : public QueuedNotifier {
public:
    explicit PostedNoticePopup(ProgramFolder folder) : m_folder(std::move(folder)) {}
    void showNotice(const std::string& message, const std::string& title) override;

private:
    void showPending();

    ProgramFolder m_folder;
    std::deque<std::pair<QString, QString>> m_pending;
    bool m_scheduled = false;
};

} // namespace qc
