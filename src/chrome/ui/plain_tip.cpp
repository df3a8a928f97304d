#include "chrome/ui/plain_tip.h"

namespace qc {

// Kept on its own lines, as a plain tooltip is: a markup tooltip would be wrapped at a few words.
QString plainTip(const QString& text) {
    if (text.isEmpty())
        return QString();
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace qc
