#pragma once
// Option buttons that choose one thing together, as a keyboard and a screen reader meet them.
#include <QAbstractButton>
#include <QString>

#include <vector>

namespace qc {

// Groups `options`: Tab reaches the chosen one alone and passes on to the next control; the arrow
// keys move round the group, whatever way it is laid out, and choose as they move. A `name` is said
// as the focus enters the group: the options are set into an invisible box of that name.
void groupOptions(const std::vector<QAbstractButton*>& options, const QString& name = {});

} // namespace qc
