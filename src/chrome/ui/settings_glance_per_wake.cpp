#include "chrome/ui/settings_glance_per_wake.h"

#include "settings/parsed_file_cache.h"

#include <QAbstractEventDispatcher>

#include <memory>

namespace qc {

// A fresh glance is opened each time the loop is about to sleep, so the work of the wake-up that
// follows shares it (the glib loop says "awake" before it sleeps, not after).
void glanceAtSettingsPerWake(QAbstractEventDispatcher& dispatcher) {
    auto glance = std::make_shared<std::unique_ptr<SettingsGlance>>();
    QObject::connect(&dispatcher, &QAbstractEventDispatcher::aboutToBlock, &dispatcher, [glance] {
        glance->reset();
        *glance = std::make_unique<SettingsGlance>();
    });
}

} // namespace qc
