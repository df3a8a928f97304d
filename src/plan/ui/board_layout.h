#pragma once
// Places on the plan board, in twips, and its chalk colours.
#include <QColor>

#include <array>

namespace qc::board {

inline constexpr int kWidth = 7500;
inline constexpr int kHeight = 5985;
inline constexpr int kCellWidth = 825;
inline constexpr int kLineHeight = 240;
inline constexpr std::array<int, 7> kColumnLefts{240, 1170, 2310, 3330, 4380, 5430, 6510};
inline constexpr std::array<int, 6> kDayTops{1200, 1890, 2580, 3300, 4020, 4740};
inline constexpr std::array<int, 6> kSubjectTops{1410, 2100, 2790, 3540, 4260, 4980};
inline constexpr std::array<int, 6> kChapterTops{1620, 2340, 3030, 3780, 4500, 5220};
inline constexpr int kTrayTop = 5670; // the wooden chalk tray under the board

inline const QColor kChalk(0xF4, 0xF3, 0xEA);
inline const QColor kRedChalk(0xFF, 0x5C, 0x5C);
inline const QColor kShadow(0x2A, 0x1A, 0x0C);

} // namespace qc::board
