#include "chrome/ui/look.h"
#include "chrome/ui/qt_path.h"

#include <QPixmap>

namespace qc {

QFont songFont(double points, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC")});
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
