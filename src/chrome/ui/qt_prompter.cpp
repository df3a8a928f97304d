/*
 * Implements the program's message boxes and file dialogs with Qt widgets, and starts outside
 * programs. Each dialog is placed over the window popupOwner picks, or stands alone when the
 * program is out of sight. After each dialog closes, returnTo gives that window back the keyboard.
 * openFile keeps, for each start folder it is given, the folder of the file last chosen from it.
 * The user's choice comes back as a standard string or answer.
 */
#include "chrome/ui/qt_prompter.h"
#include "chrome/ui/popup_owner.h"
#include "chrome/ui/qt_path.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace qc {

namespace {

// MessageIcon::None leaves the switch and gives NoIcon.
QMessageBox::Icon toQt(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Answer QtPrompter::ask(const std::string& message, const std::string& title, MessageIcon icon,
                       MessageButtons buttons) {
    // popupOwner may give null, and then the box stands alone as a top-level window.
    QMessageBox box(toQt(icon), QString::fromStdString(title), QString::fromStdString(message),
                    QMessageBox::NoButton, popupOwner(m_owner));
    QPushButton* first = nullptr;
    QPushButton* second = nullptr;
    switch (buttons) {
    case MessageButtons::Ok:
        first = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        break;
    case MessageButtons::OkCancel:
        first = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        second = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
        break;
    case MessageButtons::YesNo:
        first = box.addButton(QStringLiteral("是(&Y)"), QMessageBox::YesRole);
        second = box.addButton(QStringLiteral("否(&N)"), QMessageBox::NoRole);
        break;
    }
    // Enter presses the first button, while Escape or closing the box picks the second when there
    // is one.
    box.setDefaultButton(first);
    if (second)
        box.setEscapeButton(second);
    box.exec();
    returnTo(box.parentWidget());
    // The answer rests on whether the first button was the one clicked. With Ok alone, closing the
    // box in any way still gives Ok; with two buttons, anything but the first gives Cancel or No.
    const bool yes = box.clickedButton() == first;
    if (buttons == MessageButtons::YesNo)
        return yes ? Answer::Yes : Answer::No;
    return yes || !second ? Answer::Ok : Answer::Cancel;
}

// Each caller comes back where it last chose a file, never where another caller left the dialog.
std::optional<std::string> QtPrompter::openFile(const std::string& title, const std::string& filter,
                                                const std::string& startFolder) {
    const QString start = QString::fromStdString(startFolder);
    // The map is keyed by the caller's start folder. A caller passing "/exams" opens where it last
    // chose, or at "/exams" the first time.
    QString folder = m_lastFolder.value(start, start);
    // An empty or since-removed folder falls back to the home folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QWidget* owner = popupOwner(m_owner);
    QString chosen = QFileDialog::getOpenFileName(owner, QString::fromStdString(title), folder,
                                                  QString::fromStdString(filter));
    returnTo(owner);
    if (chosen.isEmpty())
        return std::nullopt;
    // Only a chosen file moves the remembered folder; cancelling keeps the last one.
    m_lastFolder.insert(start, QFileInfo(chosen).absolutePath());
    return chosen.toStdString();
}

std::optional<std::string> QtPrompter::saveFile(const std::string& title, const std::string& filter,
                                                const std::string& suggestedName) {
    QWidget* owner = popupOwner(m_owner);
    // The suggested name is placed in the home folder, so the dialog opens there with that name
    // filled in.
    const QString chosen = QFileDialog::getSaveFileName(
        owner, QString::fromStdString(title), QDir::home().filePath(QString::fromStdString(suggestedName)),
        QString::fromStdString(filter));
    returnTo(owner);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.toStdString();
}

bool QtProgramStarter::start(const std::string& program) {
    // qtPath lets a program in a folder whose name is not UTF-8 still be found; it is started
    // detached with no arguments.
    return QProcess::startDetached(qtPath(program), {});
}

} // namespace qc
