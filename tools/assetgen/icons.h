#pragma once
// The program icon, the tray and notice icons, the hand pointer and the picture buttons.
#include <QString>

namespace assetgen {

bool writeIcons(const QString& dir);
// The program icon at the sizes of the desktop's icon theme, as <dir>/<N>x<N>/apps/qingchuang.png.
bool writeThemeIcons(const QString& dir);

} // namespace assetgen
