#pragma once
// Out-calls of the logic, passed in as interfaces: production implements them with Qt, tests record.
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

// ShowNotice: the modal notice popup; returns once the user has closed it.
class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void showNotice(const std::string& message, const std::string& title) = 0;
};

enum class MessageIcon { None, Information, Question, Warning, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

// Message boxes and the file-open dialog.
class Prompter {
public:
    virtual ~Prompter() = default;
    virtual Answer ask(const std::string& message, const std::string& title, MessageIcon icon,
                       MessageButtons buttons) = 0;
    // The chosen file, or nothing when the dialog was cancelled.
    virtual std::optional<std::string> openFile(const std::string& title, const std::string& filter,
                                                const std::string& startFolder) = 0;
};

// Starts a program file without waiting and without a shell.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    virtual bool start(const std::string& program) = 0;
};

} // namespace qc
