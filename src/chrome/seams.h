#pragma once
// Out-calls of the logic, passed in as interfaces: production implements them with Qt, tests record.
#include <functional>
#include <optional>
#include <string>

namespace qc {

// A media player: the main window's bell and film player `med`, or the click player `Media`.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const std::string& path) = 0;
    virtual void stop() = 0;
};

// A notice popup that is queued and shown from the event loop: the call returns at once, so a
// timer tick that rings a bell goes on ticking while the popup waits to be closed.
class QueuedNotifier {
public:
    virtual ~QueuedNotifier() = default;
    virtual void showNotice(const std::string& message, const std::string& title) = 0;
};

// ShowNotice: the notice popup for a caller that goes on once it has been closed. The call returns
// at once; `closed` (may be empty) is called when the user has closed the popup, never from inside
// a nested event loop.
class ClosingNotifier {
public:
    virtual ~ClosingNotifier() = default;
    virtual void showNotice(const std::string& message, const std::string& title,
                            std::function<void()> closed) = 0;
};

enum class MessageIcon { None, Information, Question, Warning, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

// Message boxes and the file dialogs.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual Answer ask(const std::string& message, const std::string& title, MessageIcon icon,
                       MessageButtons buttons) = 0;
    // The chosen file, or nothing when the dialog was cancelled.
    virtual std::optional<std::string> openFile(const std::string& title, const std::string& filter,
                                                const std::string& startFolder) = 0;
    // The file to write, or nothing when the dialog was cancelled; `suggestedName` is offered first.
    virtual std::optional<std::string> saveFile(const std::string& title, const std::string& filter,
                                                const std::string& suggestedName) = 0;
};

// Starts a program file without waiting and without a shell.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    virtual bool start(const std::string& program) = 0;
};

// The entries that start a companion program at logon (the autostart folder of the desktop).
class AutostartEntries {
public:
    virtual ~AutostartEntries() = default;
    // Writes, or replaces, entry `name` that starts `program` (a full path); `displayName` is what
    // the desktop shows. False when it could not be written.
    [[nodiscard]] virtual bool write(const std::string& name, const std::string& displayName,
                                     const std::string& program) = 0;
    // Deletes entry `name`; an absent entry is no error. False when it is still there.
    [[nodiscard]] virtual bool remove(const std::string& name) = 0;
};

} // namespace qc
