/*
 * Shifts the first visible row up or down by one and does nothing at either end. The title gives
 * the first and last rows in view and the total.
 */
#include "plan/row_window.h"

namespace qc {

bool RowWindow::stepDown() {
    if (!canStepDown())
        return false;
    ++m_first;
    return true;
}

bool RowWindow::stepUp() {
    if (!canStepUp())
        return false;
    --m_first;
    return true;
}

std::string RowWindow::title() const {
    return "Min= " + std::to_string(m_first) + "  Max= " + std::to_string(last()) + "KEMU " +
           std::to_string(m_rows);
}

} // namespace qc
