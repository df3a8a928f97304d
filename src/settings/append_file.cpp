/*
 * Appends a record in as many writes as it takes, then flushes it to disk.
 */
#include "settings/append_file.h"

#include <sys/stat.h>
#include <unistd.h>

namespace qc {

bool appendWhole(int fd, const std::string& bytes) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) {
            // A failed or empty write cuts the file back to the size read before the first write.
            [[maybe_unused]] int cut = ::ftruncate(fd, st.st_size);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

} // namespace qc
