#include "chrome/ui/look.h"
#include "chrome/ui/qt_path.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>

#include <filesystem>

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
    const QPixmap picture = programPicture(folder, "skin/hand.png");
    return picture.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(picture, 5, 0);
}

QString programFile(const ProgramFolder& folder, std::string_view relative) {
    return qtPath(folder.file(relative));
}

// Left to guess, Qt loads every picture plugin to ask it about a file before its own readers get
// it: a few milliseconds at start. A PNG or BMP named so is read as what its name says; any other
// picture, or one whose name lies, is read as Qt finds it.
QImage readPicture(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile())
        return {};
    const QByteArray named = file.suffix().toLower().toLatin1();
    if (named == "png" || named == "bmp") {
        QImageReader reader(path, named);
        reader.setAutoDetectImageFormat(false);
        QImage picture = reader.read();
        if (!picture.isNull())
            return picture;
    }
    return QImage(path);
}

// Shared while the file is unchanged, as Qt's own loading does: many labels use the same pointer.
QPixmap programPicture(const ProgramFolder& folder, std::string_view relative) {
    const std::filesystem::path file = folder.file(relative);
    std::error_code failed;
    const auto changed = std::filesystem::last_write_time(file, failed).time_since_epoch().count();
    const auto size = std::filesystem::file_size(file, failed);
    const QString path = qtPath(file);
    const QString key = QStringLiteral("qc:%1:%2:%3").arg(path).arg(changed).arg(size);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap::fromImage(readPicture(path));
    if (!picture.isNull())
        QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace qc
