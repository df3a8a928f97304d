#pragma once
// Message boxes and the one shared file-open dialog `dialg`, which keeps its last file name
// between uses.
#include "chrome/seams.h"

#include <QString>

class QWidget;

namespace qc {

class QtPrompter final : public Prompter {
public:
    explicit QtPrompter(QWidget* parent = nullptr) : m_parent(parent) {}

    Answer ask(const std::string& message, const std::string& title, MessageIcon icon,
               MessageButtons buttons) override;
    std::optional<std::string> openFile(const std::string& title, const std::string& filter,
                                        const std::string& startFolder) override;
    std::optional<std::string> saveFile(const std::string& title, const std::string& filter,
                                        const std::string& suggestedName) override;

private:
    QWidget* m_parent;
    QString m_lastFile;
};

class QtProgramStarter final : public ProgramStarter {
public:
    bool start(const std::string& program) override;
};

} // namespace qc
