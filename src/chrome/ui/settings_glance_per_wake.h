#pragma once
// Each wake-up of the window's event loop is one glance at the settings files: the ticks that run
// in it read ok.ini through one look instead of one per key.
class QAbstractEventDispatcher;

namespace qc {

void glanceAtSettingsPerWake(QAbstractEventDispatcher& dispatcher);

} // namespace qc
