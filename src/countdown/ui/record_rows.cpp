/*
 * Shows a record file as list rows without reading it all first. `read` reads the first piece
 * before it returns, then a `std::jthread` reads the rest piece by piece and queues each one to
 * the model's thread, where `append` adds its rows. The pieces are kept as read, with one running
 * end index per piece; `data` finds a row's piece by binary search over those ends and decodes the
 * row from GB18030 only when a view asks for it. `m_reading` numbers each read: `stop` raises it
 * and joins the thread, so a piece already queued by an earlier read is dropped when it arrives.
 */
#include "countdown/ui/record_rows.h"

#include "chrome/ui/look.h"
#include "countdown/record_pieces.h"
#include "settings/gb18030.h"

#include <algorithm>

namespace qc {

namespace {

// Small enough to read before the window first shows, large enough for its first page.
constexpr std::size_t kFirstPiece = 64 * 1024;
// Each later piece joins the rows in one step of the window's thread.
constexpr std::size_t kLaterPiece = 1024 * 1024;

} // namespace

RecordRows::RecordRows(std::function<int(std::size_t)> rowWidth, int rowHeight, QObject* parent)
    : QAbstractListModel(parent), m_rowWidth(std::move(rowWidth)), m_rowSize(0, rowHeight) {}

RecordRows::~RecordRows() {
    // Joined here so that the reader thread never queues a call to this object after it is gone.
    stop();
}

void RecordRows::read(const std::filesystem::path& file) {
    // Stops and joins any earlier reader and empties the rows, so pieces from two files never mix.
    clear();
    auto pieces = std::make_shared<RecordPieces>(file);
    // Read on the calling thread, so the first page of rows is there before the window shows.
    if (auto first = pieces->next(kFirstPiece))
        append(std::move(*first));
    // The thread shares ownership of `pieces` and keeps the read number as it stood after `clear`
    // raised it.
    m_reader = std::jthread([this, pieces, reading = m_reading](std::stop_token stop) {
        while (!stop.stop_requested()) {
            std::optional<RecordLines> next = pieces->next(kLaterPiece);
            if (!next)
                return;
            // The lines go to the model's thread inside a shared pointer and are moved out of it
            // there.
            auto piece = std::make_shared<RecordLines>(std::move(*next));
            QMetaObject::invokeMethod(
                this,
                [this, piece, reading] {
                    if (reading == m_reading) // else sent before a stop
                        append(std::move(*piece));
                },
                Qt::QueuedConnection);
        }
    });
}

void RecordRows::clear() {
    stop();
    beginResetModel();
    m_pieces.clear();
    m_ends.clear();
    m_longest = 0;
    endResetModel();
}

// Raised before the join, so a piece queued but not yet delivered fails the check in `read` when
// it runs.
void RecordRows::stop() {
    ++m_reading;
    if (m_reader.joinable()) {
        m_reader.request_stop();
        m_reader.join();
    }
}

void RecordRows::append(RecordLines piece) {
    // An empty piece would call `beginInsertRows` with a last row before its first.
    if (piece.size() == 0)
        return;
    // With ends {100, 250} and a piece of 50 lines, the rows are 250 to 299 and 300 is pushed.
    const auto first = static_cast<int>(m_ends.empty() ? 0 : m_ends.back());
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(piece.size()) - 1);
    m_ends.push_back(static_cast<std::size_t>(first) + piece.size());
    m_longest = std::max(m_longest, piece.longest());
    m_pieces.push_back(std::move(piece));
    endInsertRows();
    // Every row is as wide as the longest line: a longer one widens them all.
    if (const int width = m_rowWidth(m_longest); width != m_rowSize.width()) {
        // The layout signals make views ask again for each row's `SizeHintRole`, which now has the
        // new width.
        m_rowSize.setWidth(width);
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }
}

int RecordRows::rowCount(const QModelIndex& parent) const {
    // The last end is the total row count; a list model has no children under a valid parent.
    return parent.isValid() || m_ends.empty() ? 0 : static_cast<int>(m_ends.back());
}

QVariant RecordRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        const auto row = static_cast<std::size_t>(index.row());
        // With ends {100, 250}, row 100 finds 250 as the first end above it, so it is piece 1 at
        // offset 0; row 99 is piece 0 at offset 99.
        const auto piece = std::upper_bound(m_ends.begin(), m_ends.end(), row) - m_ends.begin();
        const std::size_t start = piece == 0 ? 0 : m_ends[static_cast<std::size_t>(piece) - 1];
        return qs(gbToUtf8(m_pieces[static_cast<std::size_t>(piece)][row - start]));
    }
    if (role == Qt::SizeHintRole)
        return m_rowSize;
    return {};
}

} // namespace qc
