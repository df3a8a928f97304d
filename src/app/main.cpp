// The program: builds the main window from the concrete parts and wires the windows of the row.
#include "app/main_window.h"
#include "app/single_instance.h"
#include "chrome/clock.h"
#include "chrome/ui/event_tip.h"
#include "chrome/ui/look.h"
#include "chrome/ui/media_player.h"
#include "chrome/ui/qt_prompter.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setFont(qc::songFont());
    // The window may hide in the tray; the program ends only through its own close.
    app.setQuitOnLastWindowClosed(false);
    const qc::ProgramFolder folder(QCoreApplication::applicationDirPath().toStdString());
    app.setWindowIcon(QIcon(qc::programFile(folder, "qingchuang.png")));

    qc::SystemClock clock;
    qc::QtPrompter dialg;
    qc::NoticePopup notifier(folder);
    qc::QtMediaPlayer med;
    qc::QtMediaPlayer media;
    qc::MainWindow window(folder, {clock, dialg, notifier, med, media});
    med.setVideoAnchor(&window);
    window.show();

    qc::SingleInstance instance;
    if (!instance.claim()) {
        instance.wakeFirst();
        qc::showAlreadyRunning();
        return 0;
    }
    QObject::connect(&instance, &qc::SingleInstance::anotherStarted, &window, &qc::MainWindow::bringToFront);
    QObject::connect(&window, &qc::MainWindow::programEnds, &app, &QCoreApplication::quit);
    window.startUp();
    return app.exec();
}
