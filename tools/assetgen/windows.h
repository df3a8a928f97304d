#pragma once
// The windows of the program: their sizes, masks and faces.
#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace assetgen {

enum class FaceKind { Paper, Main, Blackboard, Voice };

struct WindowSpec {
    QString file; // the face picture under the program folder
    int widthTwips;
    int heightTwips;
    FaceKind kind;
    QString mask;     // the mask bitmap the window is shaped by; empty: rectangular
    int bandTwips;    // height of the title band; 0: none
    QRect closeTwips; // where the close label sits; null: no mark
    int stripTwips;   // height of the decorative strip along the bottom; 0: none
    int dividerTwips; // a panel edge drawn at this x (a window that narrows); 0: none

    QSize size() const;
};

const std::vector<WindowSpec>& windowSpecs();

// Black inside, white outside, at exactly the window's size.
QImage maskImage(QSize size);
QImage drawFace(const WindowSpec& spec);
// Pictures without an alpha channel get the paper colour where the window has no pixels.
QImage flattened(const QImage& face);

// Writes every face and mask; false when a file could not be written.
bool writeWindows(const QString& dir);

} // namespace assetgen
