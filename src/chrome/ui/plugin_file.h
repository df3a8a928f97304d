#pragma once
// A Qt plugin of the program folder loaded by the bytes of its file name. Qt's own loader turns a
// name back into the file's real path and decodes it as UTF-8, so a folder named in GBK (even
// reached through /proc/self/fd) would never load.
#include <QJsonObject>
#include <QString>

#include <filesystem>

namespace qc {

class PluginFile {
public:
    explicit PluginFile(std::filesystem::path file) : m_file(std::move(file)) {}

    // The plugin's metadata, as QPluginLoader::metaData gives it; read without loading the library
    // when Qt can name the file, else from the loaded library.
    QJsonObject metaData();
    // The plugin's root object; the library stays loaded for the run. Nothing when it cannot load.
    QObject* instance();
    QString errorString() const { return m_error; }

private:
    bool load();

    std::filesystem::path m_file;
    void* m_library = nullptr;
    QString m_error;
};

} // namespace qc
