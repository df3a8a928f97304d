#include "chrome/ui/look.h"
#include "chrome/ui/bmp_picture.h"
#include "chrome/ui/qt_path.h"
#include "chrome/ui/read_ahead.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>

#include <filesystem>

#include <fontconfig/fontconfig.h>

namespace qc {

void readFontconfig() {
    FcInit();
}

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
    // The plain drawing: its hot spot is given in its own pixels.
    const QPixmap picture = programPicture(folder, "skin/hand.bmp", 1);
    if (picture.isNull())
        return QCursor(Qt::PointingHandCursor);
    // One pointer for every label while the picture is unchanged: a pointer made from a picture
    // builds its masks afresh each time. Kept by the application, so it ends before Qt does.
    const QByteArray kept = "qc.pointer." + QByteArray::number(picture.cacheKey());
    if (const QVariant pointer = qApp->property(kept.constData()); pointer.isValid())
        return pointer.value<QCursor>();
    const QCursor pointer(picture, 5, 0);
    qApp->setProperty(kept.constData(), QVariant::fromValue(pointer));
    return pointer;
}

QString programFile(const ProgramFolder& folder, std::string_view relative) {
    return qtPath(folder.file(relative));
}

// Any reading through Qt first looks through every picture plugin, and left to guess it loads them
// all: milliseconds at start. An uncompressed BMP is read here; Qt reads a PNG or another BMP as
// what its name says, and any other picture, or one whose name lies, as it finds it.
QImage readPicture(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile())
        return {};
    if (QImage ahead = takeReadAhead(path); !ahead.isNull())
        return ahead;
    const QByteArray named = file.suffix().toLower().toLatin1();
    if (named == "bmp")
        if (QImage picture = bmpPicture(path); !picture.isNull())
            return picture;
    if (named == "png" || named == "bmp") {
        QImageReader reader(path, named);
        reader.setAutoDetectImageFormat(false);
        QImage picture = reader.read();
        if (!picture.isNull())
            return picture;
    }
    return QImage(path);
}

QString fileStamp(const QString& path) {
    const std::filesystem::path file = QFile::encodeName(path).toStdString();
    std::error_code failed;
    const auto changed = std::filesystem::last_write_time(file, failed).time_since_epoch().count();
    const auto size = std::filesystem::file_size(file, failed);
    return QStringLiteral("%1:%2:%3").arg(path).arg(changed).arg(size);
}

namespace {

// Shared while the file is unchanged, as Qt's own loading does: many labels use the same pointer.
QPixmap sharedPicture(const QString& path, qreal ratio) {
    const QString key = QStringLiteral("qc:") + fileStamp(path);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap::fromImage(readPicture(path));
    if (picture.isNull())
        return picture;
    picture.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, picture);
    return picture;
}

std::string doubledName(std::string_view relative) {
    std::string name(relative);
    const auto dot = name.rfind('.');
    return name.insert(dot == std::string::npos ? name.size() : dot, "@2x");
}

} // namespace

QPixmap programPicture(const ProgramFolder& folder, std::string_view relative, qreal screenRatio) {
    if (screenRatio >= 1.5)
        if (QPixmap fine = sharedPicture(programFile(folder, doubledName(relative)), 2); !fine.isNull())
            return fine;
    return sharedPicture(programFile(folder, relative), 1);
}

QPixmap programPicture(const ProgramFolder& folder, std::string_view relative) {
    return programPicture(folder, relative, qGuiApp->devicePixelRatio());
}

QPixmap fitPicture(const QPixmap& picture, QSize size, Qt::AspectRatioMode mode) {
    const qreal ratio = picture.devicePixelRatio();
    QPixmap fitted = picture.scaled(size * ratio, mode, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    return fitted;
}

} // namespace qc
