#pragma once
// Places and sizes in twips, the Song face, the program's pointer: the shared look of every window.
#include <QColor>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

#include "chrome/program_folder.h"

#include <string>
#include <string_view>

namespace qc {

constexpr int tw(int twips) {
    return (twips * 2 + 15) / 30;
} // pixels, rounded

inline QRect twRect(int left, int top, int width, int height) {
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

// "宋体" stands for the Song face; Noto Serif CJK SC is the one a Debian machine has.
QFont songFont(double points = 9, bool bold = false);
// Fontconfig's configuration and the caches of every font folder, read once in a process: begun
// early on another core, the reading is over when Qt first asks for a font.
void readFontconfig();
// Registers the program's own cut of the Song face (fonts/ in the program folder), which holds
// the characters of its texts: opening it costs a fraction of the full face. Missing files are
// no error; the full face then draws everything.
void loadSongFaces(const ProgramFolder& folder);

// The hand pointer of clickable labels, buttons and pictures (skin/hand.bmp when present).
QCursor programCursor(const ProgramFolder& folder);

// A file of the program folder as a path Qt can open, whatever bytes name the folder.
QString programFile(const ProgramFolder& folder, std::string_view relative);
// Names what a file holds now: its path, modification time and size.
QString fileStamp(const QString& path);
// A picture file; a null picture when it is missing or cannot be read.
QImage readPicture(const QString& path);
// A picture of the program folder; a null picture when it is missing or cannot be read. On a
// screen of ratio 1.5 or more its twice-as-fine drawing ("name@2x.ext") stands in when there is one.
QPixmap programPicture(const ProgramFolder& folder, std::string_view relative);
QPixmap programPicture(const ProgramFolder& folder, std::string_view relative, qreal screenRatio);
// The picture scaled to a size in device-independent pixels, as fine as it was.
QPixmap fitPicture(const QPixmap& picture, QSize size, Qt::AspectRatioMode mode);

// A colour given as the number of the original system (0x00BBGGRR).
inline QColor bgrColor(unsigned value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

inline QString qs(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string str(const QString& text) {
    return text.toStdString();
}

} // namespace qc
