#pragma once
// The numbers the panel's events carry: key codes as the original system numbers them (letters
// and digits are their characters, F1 is 112), and its bits for the shift keys and the buttons.
#include <Qt>

namespace qc {

// 0 for a key that has no code there.
short panelKeyCode(int qtKey);
// The Qt key of a code; letters and digits map to themselves.
int qtKeyOf(short keyCode);

short shiftBits(Qt::KeyboardModifiers modifiers); // 1 Shift, 2 Ctrl, 4 Alt
Qt::KeyboardModifiers modifiersOf(short shift);
short buttonBits(Qt::MouseButtons buttons); // 1 left, 2 right, 4 middle

} // namespace qc
