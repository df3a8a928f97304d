// The baseline of bench/startup.sh: a bare Qt Widgets window that shows one label in the same face.
// With --tick (the baseline of bench/day_at_rest.sh) a second label shows the seconds, once a second.
#include "chrome/ui/look.h"

#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setFont(qc::songFont());
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("欢 迎 使 用 晴 窗 书 院"), &window));
    QTimer tick;
    if (argc > 1 && QString::fromUtf8(argv[1]) == QStringLiteral("--tick")) {
        auto* seconds = new QLabel(&window);
        layout->addWidget(seconds);
        QObject::connect(&tick, &QTimer::timeout, seconds,
                         [seconds] { seconds->setText(QString::number(QTime::currentTime().second())); });
        tick.setTimerType(Qt::VeryCoarseTimer);
        tick.start(1000);
    }
    window.resize(353, 304);
    window.show();
    return app.exec();
}
