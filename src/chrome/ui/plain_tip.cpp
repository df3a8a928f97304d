#include "chrome/ui/plain_tip.h"

#include <QTextDocument>

namespace qc {

QString plainTip(const QString& text) {
    return text.isEmpty() ? QString() : Qt::convertFromPlainText(text);
}

} // namespace qc
