#include "chrome/ui/changed_text.h"
#include "chrome/ui/look.h"

#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <gtest/gtest.h>

namespace qc {
namespace {

// The study strip as the main window lays it out: white Song text on red, no frame, no margins.
QLineEdit* strip(QWidget* window) {
    auto* box = new QLineEdit(window);
    box->setGeometry(0, 0, 265, 16);
    box->setReadOnly(true);
    box->setFrame(false);
    box->setTextMargins(0, 0, 0, 0);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(0x80, 0x10, 0x10));
    palette.setColor(QPalette::Text, Qt::white);
    box->setPalette(palette);
    box->setFont(songFont());
    return box;
}

QImage drawn(QLineEdit* box, qreal ratio) {
    QImage image(box->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    box->render(&image);
    return image;
}

struct Change {
    const char* before;
    const char* after;
};

// The old picture with only the returned span drawn again equals the new text drawn whole.
TEST(ChangedTextTest, DrawingOnlyTheSpanLeavesNoMarkOfTheOldText) {
    const Change changes[] = {
        {"学习时间：45 分 60 秒", "学习时间：46 分 2 秒"},  // shrinks where the seconds roll over
        {"学习时间：46 分 9 秒", "学习时间：46 分 10 秒"},  // grows
        {"学习时间：46 分 10 秒", "学习时间：46 分 11 秒"}, // one character
        {"学习时间：59 分 59 秒", "学习时间：1 小时 0 分 0 秒"},
        {"学习时间：1 小时 0 分 0 秒", "学习时间：9 分 5 秒"},
        {"", "学习时间：0 分 1 秒"},
        {"学习时间：0 分 1 秒", ""},
    };
    for (const qreal ratio : {1.0, 2.0}) {
        QWidget window;
        window.resize(300, 20);
        QLineEdit* box = strip(&window);
        window.show();
        for (const Change& c : changes) {
            box->setText(QString::fromUtf8(c.before));
            box->setCursorPosition(0);
            QImage partly = drawn(box, ratio);
            const QRect span = setTextKeepingUnchanged(box, QString::fromUtf8(c.after));
            box->render(&partly, span.topLeft(), QRegion(span));
            EXPECT_EQ(partly, drawn(box, ratio)) << c.before << " → " << c.after << " at " << ratio;
        }
    }
}

} // namespace
} // namespace qc
