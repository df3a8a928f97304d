#pragma once
// The pressed looks of labels used as buttons. Each look is connected before the label's action,
// so the look has changed back by the time the action runs.
#include <QColor>
#include <QRect>
#include <QString>

#include "chrome/program_folder.h"

class QLabel;
class QWidget;

namespace qc {

class ClickLabel;
class ClickSound;

// The original's colour 64: the dark red of the main window's button row.
inline const QColor kDarkRed{0x40, 0, 0};

// Border: a single-line border while a button in `press` is down; it goes on the release of a
// button in `release`. Serves picture buttons as well (the image border).
void giveBorderLook(ClickLabel* label, Qt::MouseButtons press = Qt::LeftButton,
                    Qt::MouseButtons release = Qt::LeftButton);

// Colour: the text turns red on the press, back to `normal` on the release.
void giveColourLook(ClickLabel* label, const QColor& normal, Qt::MouseButtons buttons = Qt::AllButtons);
void setTextColour(QLabel* label, const QColor& colour);

// Picture: a holding picture (objectName `holderName`) with a white caption label on top
// (`labelName`). A press shows buttonstartdown.bmp and clicks; the release shows
// buttonstartDefault.bmp. A missing picture draws a plain button face instead.
ClickLabel* makePictureButton(QWidget* parent, const ProgramFolder& folder, ClickSound& click,
                              const QString& holderName, const QString& labelName, const QRect& place);

} // namespace qc
