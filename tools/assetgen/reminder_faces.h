#pragma once
#include <QString>

namespace assetgen {

// The two faces of the reminder entry window: expanded with the time panel, and collapsed again.
bool writeReminderFaces(const QString& dir);

} // namespace assetgen
