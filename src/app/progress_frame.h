#pragma once
// PicProgress: the sunken frame the day's progress fills (PicFill) from the left, a progress bar
// to assistive technologies that tells the share in percent.
#include <QFrame>

namespace qc {

class ProgressFrame final : public QFrame {
    Q_OBJECT
public:
    explicit ProgressFrame(QWidget* parent = nullptr);
    // The share of the width the fill covers, 0 … 1.
    void setShare(double share);
    int percent() const { return m_percent; }

private:
    QWidget* m_fill;
    int m_percent = 0;
};

} // namespace qc
