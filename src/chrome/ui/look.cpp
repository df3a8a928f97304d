#include "chrome/ui/look.h"
#include "chrome/ui/qt_path.h"

#include <QFontDatabase>
#include <QPixmap>

namespace qc {

void loadSongFaces(const ProgramFolder& folder) {
    for (const char* face : {"fonts/song-regular.otf", "fonts/song-bold.otf"})
        QFontDatabase::addApplicationFont(programFile(folder, face));
}

QFont songFont(double points, bool bold) {
    QFont font;
    // A character the program's own face lacks is drawn by the full one after it.
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("QingChuang Song"),
                      QStringLiteral("Noto Serif CJK SC")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QCursor programCursor(const ProgramFolder& folder) {
    QPixmap picture(programFile(folder, "skin/hand.png"));
    return picture.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(picture, 5, 0);
}

QString programFile(const ProgramFolder& folder, std::string_view relative) {
    return qtPath(folder.file(relative));
}

} // namespace qc
