#include "sync/ui/caldav_backend.h"

#include "chrome/ui/plugin_file.h"

#include <map>

namespace qc {

CalDavClients* calDavClients(const std::filesystem::path& root) {
    // Loaded once a folder and kept for the run, as the players are; only the UI thread asks.
    static std::map<std::filesystem::path, CalDavClients*> loaded;
    const auto [at, fresh] = loaded.try_emplace(root);
    if (fresh) {
        PluginFile plugin(root / "caldav.so");
        at->second = qobject_cast<CalDavClients*>(plugin.instance());
        if (!at->second)
            qWarning("%s", qPrintable(plugin.errorString()));
    }
    return at->second;
}

QByteArray fingerprintDigest(const QString& fingerprint) {
    return QByteArray::fromHex(fingerprint.toLatin1().replace(':', QByteArray()));
}

} // namespace qc
