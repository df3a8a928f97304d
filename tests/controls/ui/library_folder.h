#pragma once
// A temporary program folder holding copies of the built control libraries, so a test looks the
// classes up the way the main window does and may break or leave out a library.
#include "support/temp_folder.h"

#include <QString>

#include <filesystem>

namespace qc::test {

inline std::filesystem::path distFolder() {
    return qEnvironmentVariable("QC_DIST_DIR").toStdString();
}

class LibraryFolder {
public:
    explicit LibraryFolder(std::initializer_list<const char*> libraries = {"opacity.so", "Quorlin1.so"}) {
        for (const char* library : libraries)
            std::filesystem::copy_file(distFolder() / library, m_dir / library);
    }
    QString path() const { return QString::fromStdString(m_dir.path().string()); }
    std::filesystem::path operator/(const std::string& name) const { return m_dir / name; }

private:
    TempFolder m_dir;
};

} // namespace qc::test
