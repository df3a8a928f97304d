/*
 * Reads Record.dat in pieces that each end on a line end, keeping the start of an unfinished line
 * in m_rest for the next call. The descriptor opens once, in the constructor, and is closed at the
 * end of the file, on a failed read, or by the destructor.
 */
#include "countdown/record_pieces.h"

#include "settings/atomic_file.h"

#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace qc {

RecordPieces::RecordPieces(const std::filesystem::path& file) : m_fd(openRegularFile(file)) {}

RecordPieces::~RecordPieces() {
    if (m_fd >= 0)
        ::close(m_fd);
}

std::optional<RecordLines> RecordPieces::next(std::size_t bytes) {
    if (m_fd < 0)
        return std::nullopt;
    std::string piece = std::move(m_rest);
    m_rest.clear();
    std::size_t lineEnd = piece.rfind('\n');
    // Read on until the piece is full and holds a line end, or the file is over.
    while (piece.size() < bytes || lineEnd == std::string::npos) {
        const std::size_t had = piece.size();
        // Grows by at least 4096 bytes. With bytes = 100 and 30 bytes carried over, the piece
        // becomes 4126 bytes long before the read.
        piece.resize(had + std::max<std::size_t>(bytes, 4096));
        const ssize_t n = ::read(m_fd, piece.data() + had, piece.size() - had);
        // Shrinks back to what was read; a failed read (-1) counts as zero bytes.
        piece.resize(had + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        if (n <= 0) {
            ::close(std::exchange(m_fd, -1)); // the last line needs no end
            return piece.empty() ? std::nullopt : std::optional<RecordLines>(RecordLines(std::move(piece)));
        }
        // Only the new bytes are searched, so lineEnd ends up at the last line end found so far.
        if (const std::size_t found = std::string_view(piece).substr(had).rfind('\n');
            found != std::string::npos)
            lineEnd = had + found;
    }
    // The bytes after the last line end wait in m_rest, so every piece but the file's last ends
    // with '\n'.
    m_rest.assign(piece, lineEnd + 1);
    piece.resize(lineEnd + 1);
    return RecordLines(std::move(piece));
}

} // namespace qc
