#pragma once
// A clickable label that places its text by the glyphs' own ink rather than by the face's line
// height: the CJK face's lines are taller than the Song face's the boxes were made for, so a
// caption (and its underline) stays whole and centred in a box of the Song face's height.
#include "chrome/ui/click_label.h"

namespace qc {

class InkLabel : public ClickLabel {
    Q_OBJECT
public:
    using ClickLabel::ClickLabel;

protected:
    void paintFace(QPaintEvent* event) override;
};

} // namespace qc
