#include "chrome/ui/event_tip.h"
#include "chrome/ui/look.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setFont(qc::songFont());
    qc::ProgramFolder folder(QCoreApplication::applicationDirPath().toStdString());
    qc::ShowNotice(folder, QStringLiteral("晴窗书院正在建设中。"), QStringLiteral("晴 窗 书 院"));
    return 0;
}
