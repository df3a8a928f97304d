#pragma once
// The record viewer's rows: Record.dat's lines as read, decoded only when shown. The first piece
// is read at once; the rest on a thread of its own, each piece joining the rows as it comes.
#include "countdown/time_record.h"

#include <QAbstractListModel>
#include <QSize>

#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace qc {

class RecordRows final : public QAbstractListModel {
public:
    // `rowWidth` gives a row's width for the bytes of the longest line.
    RecordRows(std::function<int(std::size_t)> rowWidth, int rowHeight, QObject* parent);
    ~RecordRows() override;

    // Shows `file` from its start, reading on aside; a read still going is stopped first.
    void read(const std::filesystem::path& file);
    // No rows, and no reading.
    void clear();

    int rowCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void append(RecordLines piece);
    void stop();

    std::function<int(std::size_t)> m_rowWidth;
    QSize m_rowSize;
    std::vector<RecordLines> m_pieces;
    std::vector<std::size_t> m_ends; // the row after each piece's last
    std::size_t m_longest = 0;
    unsigned m_reading = 0; // which read a piece on its way belongs to
    std::jthread m_reader;
};

} // namespace qc
