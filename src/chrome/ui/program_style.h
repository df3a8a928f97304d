#pragma once
// The program's widget style: the platform's own, with the frame of a group box drawn here.
#include <QProxyStyle>

namespace qc {

class ProgramStyle final : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

} // namespace qc
