/*
 * Moves the view one row at a time and refuses at either end. The title reports the first and last
 * row in view and the total number of rows.
 */
#include "plan/row_pager.h"

namespace qc {

bool RowPager::stepDown() {
    if (!canStepDown())
        return false;
    ++m_first;
    return true;
}

bool RowPager::stepUp() {
    if (!canStepUp())
        return false;
    --m_first;
    return true;
}

std::string RowPager::title() const {
    return "Min= " + std::to_string(m_first) + "  Max= " + std::to_string(last()) + "KEMU " +
           std::to_string(m_rows);
}

} // namespace qc
