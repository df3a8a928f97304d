#include "chrome/ui/first_frame.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace qc {
namespace {

class CountingWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// The work waits for the window's first paint, then runs once from the event loop.
TEST(AfterFirstFrame, RunsOnceTheWindowHasPainted) {
    CountingWindow window;
    std::vector<int> paintsSeen;
    afterFirstFrame(&window, [&] { paintsSeen.push_back(window.paints); });
    QApplication::processEvents();
    EXPECT_TRUE(paintsSeen.empty());
    window.show();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    window.repaint();
    QApplication::processEvents();
    ASSERT_EQ(paintsSeen.size(), 1u);
    EXPECT_GE(paintsSeen[0], 1);
}

} // namespace
} // namespace qc
