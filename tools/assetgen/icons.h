#pragma once
// The program icon, the tray and notice icons, the hand pointer and the picture buttons.
#include <QString>

namespace assetgen {

bool writeIcons(const QString& dir);

} // namespace assetgen
