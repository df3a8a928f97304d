/*
 * Keeps pictures read on a worker thread in one process-wide map behind a mutex, keyed by the
 * file's stamp, until the main thread takes each one out.
 */
#include "chrome/ui/read_ahead.h"

#include "chrome/ui/look.h"
#include "chrome/ui/qt_path.h"

#include <map>
#include <mutex>

namespace qc {

namespace {

struct ReadAhead {
    std::mutex lock;
    std::map<QString, QImage> pictures; // by `fileStamp`
};

ReadAhead& kept() {
    static ReadAhead ahead;
    return ahead;
}

} // namespace

void readAhead(const ProgramFolder& folder, std::span<const std::string_view> relative) {
    for (const std::string_view name : relative) {
        const QString path = qtPath(folder.file(name));
        QImage picture = readPicture(path);
        if (picture.isNull())
            continue;
        // Only the insert is locked, so the reading runs outside the lock; a name listed twice
        // keeps its later read.
        const std::lock_guard guard(kept().lock);
        kept().pictures.insert_or_assign(fileStamp(path), std::move(picture));
    }
}

QImage takeReadAhead(const QString& path) {
    const std::lock_guard guard(kept().lock);
    // With nothing kept, the file's stamp is never looked up.
    if (kept().pictures.empty())
        return {};
    const auto found = kept().pictures.find(fileStamp(path));
    if (found == kept().pictures.end())
        return {};
    QImage picture = std::move(found->second);
    kept().pictures.erase(found);
    return picture;
}

} // namespace qc
