#pragma once
// The plan board's blackboard: a dark green board in a wooden frame with a chalk tray, and the
// chalk work around the month (the words around year and month, the weekday heads, the grid, the
// rule under the heading and the arrows of the paging areas that can be used).
#include <vector>

class QPainter;
class QSize;

namespace qc {

void paintBoardFace(QPainter& painter, const QSize& size);
// The wooden tray along the bottom edge that holds the shift controls, over any face.
void paintChalkTray(QPainter& painter, const QSize& size);
struct ChalkWork {
    std::vector<int> restWeekdays; // 1 Monday ... 7 Sunday: their heads are in red chalk
    bool rule = true;              // false when the face picture already carries it
    bool previousArrow = true;     // the arrow of a paging area is drawn only while it can be used
    bool nextArrow = true;
};

void paintChalkWork(QPainter& painter, const ChalkWork& work);

} // namespace qc
