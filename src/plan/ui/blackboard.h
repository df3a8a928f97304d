#pragma once
// The plan board's blackboard: a dark green board in a wooden frame with a chalk tray, and the
// chalk work that does not change with the month (the words around year and month, the weekday
// heads, the grid, the rule under the heading and the arrows of the two paging areas).
#include <vector>

class QPainter;
class QSize;

namespace qc {

void paintBoardFace(QPainter& painter, const QSize& size);
// The wooden tray along the bottom edge that holds the shift controls, over any face.
void paintChalkTray(QPainter& painter, const QSize& size);
struct ChalkWork {
    std::vector<int> restWeekdays; // 1 Monday ... 7 Sunday: their heads are in red chalk
    bool arrowsAndRule = true;     // false when the face picture already carries them
};

void paintChalkWork(QPainter& painter, const ChalkWork& work);

} // namespace qc
