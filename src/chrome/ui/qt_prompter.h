#pragma once
// Message boxes and the one shared file-open dialog `dialg`. It keeps the folder of the last file
// chosen for each start folder a caller gives, so the bell window and the media panel each come
// back to their own place.
#include "chrome/seams.h"

#include <QHash>
#include <QPointer>
#include <QString>

class QWidget;

namespace qc {

class QtPrompter final : public Prompter {
public:
    // The main window; a box belongs to the window in use, else to it while it is on screen.
    void setOwner(QWidget* owner) { m_owner = owner; }

    Answer ask(const std::string& message, const std::string& title, MessageIcon icon,
               MessageButtons buttons) override;
    std::optional<std::string> openFile(const std::string& title, const std::string& filter,
                                        const std::string& startFolder) override;
    std::optional<std::string> saveFile(const std::string& title, const std::string& filter,
                                        const std::string& suggestedName) override;

private:
    QPointer<QWidget> m_owner;
    QHash<QString, QString> m_lastFolder; // by the caller's start folder
};

class QtProgramStarter final : public ProgramStarter {
public:
    bool start(const std::string& program) override;
};

} // namespace qc
