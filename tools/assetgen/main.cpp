// Draws and records every picture, mask, icon and sound of the program into the folder given.
#include "icons.h"
#include "sounds.h"
#include "time_list.h"
#include "windows.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <program folder>\n");
        return 2;
    }
    QString dir = QString::fromLocal8Bit(argv[1]);
    bool ok = assetgen::writeWindows(dir);
    ok &= assetgen::writeIcons(dir);
    ok &= assetgen::writeSounds(dir);
    ok &= assetgen::writeTimeListPictures(dir);
    return ok ? 0 : 1;
}
