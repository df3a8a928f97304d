/*
 * Loads a plugin through dlopen with the file's own bytes. Metadata comes from QPluginLoader when
 * Qt can name the file, else from the plugin's two exported functions wrapped as a static plugin.
 * load keeps the handle, so later calls reuse it, and a failure's message is kept for errorString.
 */
#include "chrome/ui/plugin_file.h"

#include <QFile>
#include <QPluginLoader>

#include <dlfcn.h>

namespace qc {

namespace {

// The file's real path, when Qt reads it back unchanged.
std::optional<QString> qtName(const std::filesystem::path& file) {
    std::error_code error;
    // canonical resolves links and relative parts; a missing file sets the error and gives
    // nothing.
    const std::string real = std::filesystem::canonical(file, error).native();
    if (error)
        return std::nullopt;
    const QString name = QFile::decodeName(QByteArray::fromStdString(real));
    // The name must come back to the very same bytes, or QPluginLoader would open some other path.
    if (QFile::encodeName(name).toStdString() != real)
        return std::nullopt;
    return name;
}

template <typename Function> Function symbolOf(void* library, const char* name) {
    return reinterpret_cast<Function>(::dlsym(library, name));
}

} // namespace

bool PluginFile::load() {
    if (m_library)
        return true;
    // RTLD_NOW resolves every symbol here, so a missing dependency fails at once and its message
    // is kept.
    m_library = ::dlopen(m_file.c_str(), RTLD_NOW);
    if (!m_library)
        m_error = QString::fromLocal8Bit(::dlerror());
    return m_library != nullptr;
}

QJsonObject PluginFile::metaData() {
    if (const std::optional<QString> name = qtName(m_file))
        return QPluginLoader(*name).metaData();
    if (!load())
        return {};
    const auto query = symbolOf<QtPluginMetaDataFunction>(m_library, "qt_plugin_query_metadata_v2");
    const auto make = symbolOf<QtPluginInstanceFunction>(m_library, "qt_plugin_instance");
    // Both exported functions are needed; lacking either, the metadata is empty.
    return query && make ? QStaticPlugin(make, query).metaData() : QJsonObject();
}

QObject* PluginFile::instance() {
    if (!load())
        return nullptr;
    const auto make = symbolOf<QtPluginInstanceFunction>(m_library, "qt_plugin_instance");
    if (!make)
        m_error = QStringLiteral("not a Qt plugin");
    return make ? make() : nullptr;
}

} // namespace qc
