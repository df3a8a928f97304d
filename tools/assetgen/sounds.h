#pragma once
// The bells and the click, synthesised: additive sine partials with exponential decay.
#include <QString>

namespace assetgen {

bool writeSounds(const QString& dir);

} // namespace assetgen
