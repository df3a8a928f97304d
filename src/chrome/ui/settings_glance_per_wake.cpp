#include "chrome/ui/settings_glance_per_wake.h"

#include "settings/parsed_file_cache.h"

#include <QAbstractEventDispatcher>

#include <memory>

namespace qc {

void glanceAtSettingsPerWake(QAbstractEventDispatcher& dispatcher) {
    // Owned by the connections, which live as long as the dispatcher.
    auto glance = std::make_shared<std::unique_ptr<SettingsGlance>>();
    QObject::connect(&dispatcher, &QAbstractEventDispatcher::awake, &dispatcher, [glance] {
        if (!*glance)
            *glance = std::make_unique<SettingsGlance>();
    });
    QObject::connect(&dispatcher, &QAbstractEventDispatcher::aboutToBlock, &dispatcher,
                     [glance] { glance->reset(); });
}

} // namespace qc
