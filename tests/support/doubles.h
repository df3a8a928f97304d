/*
 * Doubles for the seams that the program calls out through: notices, bell announcements, sound,
 * questions and file dialogs, program starting and autostart entries. They record each call in
 * public fields that tests inspect afterwards. The prompter answers from queues the test fills
 * beforehand, and the starter and autostart doubles refuse on demand through their refuses flags.
 * Notices that carry a closing callback go through HeldPopups, which by default runs the callback
 * as soon as the popup opens.
 */
#pragma once
// Recording and scripted stand-ins for the out-call seams.
#include "chrome/seams.h"
#include "engine/announcer.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qc::test {

struct Notice {
    std::string message;
    std::string title;
    bool operator==(const Notice&) const = default;
};

// The popups a notifier double has shown: each is closed at once, unless a test holds them open
// and closes them itself, oldest first, as the one popup on screen shows them.
class HeldPopups {
public:
    // From here on, popups stay queued until the test calls closeOldest. There is no way back to
    // closing them at once.
    void holdOpen() { m_holding = true; }
    // The popup is queued even when it is not held, so closeOldest always finds it at the front.
    void opened(std::function<void()> closed) {
        m_open.push_back(std::move(closed));
        if (!m_holding)
            closeOldest();
    }
    // Closes the popup on screen; its `closed` may show another.
    void closeOldest() {
        // Call this only while openCount() is above zero. The callback is taken out and popped
        // before it runs, so a popup it opens joins the queue behind the rest, or, when nothing is
        // held, is closed in turn.
        std::function<void()> closed = std::move(m_open.front());
        m_open.pop_front();
        // A popup opened with an empty callback is simply removed from the queue.
        if (closed)
            closed();
    }
    std::size_t openCount() const { return m_open.size(); }

private:
    bool m_holding = false;
    std::deque<std::function<void()>> m_open;
};

// Stands in for both notice seams: records the notice and returns at once.
class RecordingNotifier final : public QueuedNotifier, public ClosingNotifier {
public:
    // This form, without a callback, only records the notice and opens no popup.
    void showNotice(const std::string& message, const std::string& title) override {
        notices.push_back({message, title});
    }
    void showNotice(const std::string& message, const std::string& title,
                    std::function<void()> closed) override {
        notices.push_back({message, title});
        popups.opened(std::move(closed));
    }
    std::vector<Notice> notices;
    HeldPopups popups;
};

class RecordingAnnouncer final : public Announcer {
public:
    void announce(const BellMoment& moment) override { moments.push_back(moment); }
    std::vector<BellMoment> moments;
};

class RecordingPlayer final : public SoundPlayer {
public:
    void play(const std::string& path) override { played.push_back(path); }
    void stop() override { ++stops; }
    std::vector<std::string> played;
    int stops = 0;
};

struct Question {
    std::string message;
    std::string title;
    MessageIcon icon;
    MessageButtons buttons;
};

class ScriptedPrompter final : public Prompter {
public:
    void setNextAnswer(Answer a) { m_answers.push_back(a); }
    void setNextFileName(std::optional<std::string> name) { m_files.push_back(std::move(name)); }

    Answer ask(const std::string& message, const std::string& title, MessageIcon icon,
               MessageButtons buttons) override {
        questions.push_back({message, title, icon, buttons});
        // Without a scripted answer, Yes/No questions get Yes and every other question gets Ok.
        // Scripted answers are used oldest first, whatever the buttons.
        Answer a = m_answers.empty() ? (buttons == MessageButtons::YesNo ? Answer::Yes : Answer::Ok)
                                     : m_answers.front();
        if (!m_answers.empty())
            m_answers.pop_front();
        return a;
    }
    std::optional<std::string> openFile(const std::string& title, const std::string&,
                                        const std::string&) override {
        return nextFile(title);
    }
    std::optional<std::string> saveFile(const std::string& title, const std::string&,
                                        const std::string&) override {
        return nextFile(title);
    }

    std::vector<Question> questions;
    std::vector<std::string> dialogTitles;

private:
    // Open and save dialogs share one answer queue and one title log. An empty queue, or a queued
    // nullopt, yields nullopt.
    std::optional<std::string> nextFile(const std::string& title) {
        dialogTitles.push_back(title);
        if (m_files.empty())
            return std::nullopt;
        auto f = m_files.front();
        m_files.pop_front();
        return f;
    }

    std::deque<Answer> m_answers;
    std::deque<std::optional<std::string>> m_files;
};

class RecordingStarter final : public ProgramStarter {
public:
    bool start(const std::string& program) override {
        started.push_back(program);
        // The program is recorded even when the start is refused.
        return !refuses;
    }
    std::vector<std::string> started;
    bool refuses = false; // as a program file without its run bit
};

class RecordingAutostart final : public AutostartEntries {
public:
    struct Entry {
        std::string displayName;
        std::string program;
        bool operator==(const Entry&) const = default;
    };
    // A refused write records nothing. A remove succeeds even for a name that has no entry.
    bool write(const std::string& name, const std::string& displayName, const std::string& program) override {
        if (!refuses)
            entries[name] = {displayName, program};
        return !refuses;
    }
    bool remove(const std::string& name) override { return refuses ? false : (entries.erase(name), true); }
    std::map<std::string, Entry> entries;
    bool refuses = false; // as an autostart folder that cannot be written
};

} // namespace qc::test
