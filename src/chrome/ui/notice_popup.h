#pragma once
// The notice popup and the two ways to show it: told when it has closed (ShowNotice), and queued.
#include "chrome/seams.h"
#include "chrome/ui/skinned_window.h"

#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;

namespace qc {

// An answer to a notice besides closing it: its caption and its deed, done with the notice's message.
// Once the deed is done (it returns true; no deed is done at once) the notice closes as its own
// close would; a deed not done leaves it open.
struct NoticeButton {
    std::string caption;
    std::function<bool(const std::string& message)> deed;
};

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
    // A button left of "关  闭" that answers the notice: `pressed` is told of each press.
    void offer(const QString& caption, std::function<void()> pressed);

private:
    QLabel* m_title;
    QLabel* m_message;
    QPushButton* m_close;
};

// Closes one notice's popup from elsewhere (a button on its desktop notification) as its own close
// would; closed before its turn has come, that notice is never shown. Either way the caller's
// `closed` is called, once.
class NoticeClose {
public:
    void close();

private:
    friend class NoticePopup;
    void finish();

    bool m_done = false;
    std::function<void()> m_closed;
    QPointer<NoticeWindow> m_shown;
};

// ShowNotice: one popup on screen at a time, in the order asked, none dropped. Each call returns at
// once; the popup shows from the event loop and the next one as soon as it closes, so no caller
// ever waits in a nested loop. One object for the whole program, so that every caller shares the
// turns.
class NoticePopup final : public ClosingNotifier {
public:
    explicit NoticePopup(ProgramFolder folder);
    ~NoticePopup() override;
    void showNotice(const std::string& message, const std::string& title,
                    std::function<void()> closed) override;
    // The same, and `close` can close it; the popup offers each of `answers` that has a deed.
    void showNotice(const std::string& message, const std::string& title, std::function<void()> closed,
                    std::shared_ptr<NoticeClose> close, std::vector<NoticeButton> answers = {});
    // The main window, which the popup belongs to while it is on screen.
    void setOwner(QWidget* owner) { m_owner = owner; }

private:
    struct Waiting {
        std::string message;
        std::string title;
        std::shared_ptr<NoticeClose> close;
        std::vector<NoticeButton> answers;
    };

    void showNext();
    void show(const Waiting& notice);

    ProgramFolder m_folder;
    QPointer<QWidget> m_owner;
    std::deque<Waiting> m_waiting;
    QPointer<NoticeWindow> m_shown;
    QTimer m_turn; // shows the next waiting notice from the event loop
};

// The queued seam on the same turns: a bell's notice returns at once and waits with the others.
class PostedNoticePopup final : public QueuedNotifier {
public:
    explicit PostedNoticePopup(NoticePopup& popup) : m_popup(popup) {}
    void showNotice(const std::string& message, const std::string& title) override {
        m_popup.showNotice(message, title, {});
    }

private:
    NoticePopup& m_popup;
};

} // namespace qc
