#pragma once
// Which four of the wizard's subject rows are in view, paged one row at a time.
#include <string>

namespace qc {

class RowPager {
public:
    static constexpr int kRowsInView = 4;

    explicit RowPager(int rows) : m_rows(rows) {}

    int first() const { return m_first; }
    int last() const { return m_first + kRowsInView - 1; }
    bool contains(int row) const { return row >= m_first && row <= last(); }
    bool canStepDown() const { return last() < m_rows; }
    bool canStepUp() const { return m_first > 1; }

    // Each returns false, changing nothing, at its end of the rows.
    bool stepDown();
    bool stepUp();

    // "Min= 2  Max= 5KEMU 6": the title text while the rows are stepped.
    std::string title() const;

private:
    int m_rows;
    int m_first = 1;
};

} // namespace qc
