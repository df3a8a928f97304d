// Draws and records every picture, mask, icon and sound of the program into the folder given.
#include "icons.h"
#include "painting.h"
#include "reminder_faces.h"
#include "sounds.h"
#include "time_list.h"
#include "toolbox.h"
#include "windows.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The control libraries build their toolbox pictures in; they do not go to the program folder.
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--toolbox"))
        return assetgen::writeToolboxPictures(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--theme-icons"))
        return assetgen::writeThemeIcons(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <program folder> | assetgen --toolbox <folder> | "
                             "assetgen --theme-icons <folder>\n");
        return 2;
    }
    QString dir = QString::fromLocal8Bit(argv[1]);
    bool ok = assetgen::writeSounds(dir);
    for (int ratio : {1, 2}) {
        assetgen::setDrawingRatio(ratio);
        ok &= assetgen::writeWindows(dir);
        ok &= assetgen::writeIcons(dir);
        ok &= assetgen::writeReminderFaces(dir);
        ok &= assetgen::writeTimeListPictures(dir);
    }
    return ok ? 0 : 1;
}
