// The baseline of bench/startup.sh: a bare Qt Widgets window that shows one label in the same face.
#include "chrome/ui/look.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setFont(qc::songFont());
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("欢 迎 使 用 晴 窗 书 院"), &window));
    window.resize(353, 304);
    window.show();
    return app.exec();
}
