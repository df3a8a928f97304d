/*
 * Translates between Qt key numbers and the panel's short key codes, and packs Qt modifier and
 * button flags into small bit sets. Letters and digits pass through unchanged, F1 to F12 form a
 * consecutive run starting at kF1, and every other mapped key comes from kKeys. panelKeyCode and
 * qtKeyOf undo each other, except where two Qt keys share one code.
 */
#include "controls/opacity/panel_keys.h"

#include <array>
#include <utility>

namespace qc {

namespace {

// Searched front to back in both directions, so a code shared by two Qt keys, such as 13 for
// Return and Enter, maps back to the first entry, Key_Return.
constexpr std::array<std::pair<int, short>, 22> kKeys = {{
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},       {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},    {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},  {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},      {Qt::Key_Home, 36},   {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},       {Qt::Key_Right, 39},    {Qt::Key_Down, 40},   {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},   {Qt::Key_NumLock, 144},
}};
constexpr short kF1 = 112;

// Qt numbers A to Z and 0 to 9 by their uppercase ASCII characters, so these keys need no table
// entry.
bool isLetterOrDigit(int key) {
    return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
}

} // namespace

short panelKeyCode(int qtKey) {
    if (isLetterOrDigit(qtKey))
        return static_cast<short>(qtKey);
    // F1 to F12 are consecutive in Qt, so the offset carries over: Key_F3 gives 112 + 2 = 114.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return static_cast<short>(kF1 + (qtKey - Qt::Key_F1));
    for (const auto& [key, code] : kKeys)
        if (key == qtKey)
            return code;
    return 0;
}

int qtKeyOf(short keyCode) {
    if (isLetterOrDigit(keyCode))
        return keyCode;
    // The bound is exclusive, so 112 to 123 map back to F1 to F12.
    if (keyCode >= kF1 && keyCode < kF1 + 12)
        return Qt::Key_F1 + (keyCode - kF1);
    for (const auto& [key, code] : kKeys)
        if (code == keyCode)
            return key;
    return Qt::Key_unknown;
}

short shiftBits(Qt::KeyboardModifiers modifiers) {
    return static_cast<short>((modifiers & Qt::ShiftModifier ? 1 : 0) |
                              (modifiers & Qt::ControlModifier ? 2 : 0) |
                              (modifiers & Qt::AltModifier ? 4 : 0));
}

Qt::KeyboardModifiers modifiersOf(short shift) {
    Qt::KeyboardModifiers modifiers;
    // Each bit sets one flag, so modifiersOf(shiftBits(m)) keeps only Shift, Ctrl and Alt; 3 gives
    // Shift plus Ctrl.
    modifiers.setFlag(Qt::ShiftModifier, shift & 1);
    modifiers.setFlag(Qt::ControlModifier, shift & 2);
    modifiers.setFlag(Qt::AltModifier, shift & 4);
    return modifiers;
}

short buttonBits(Qt::MouseButtons buttons) {
    return static_cast<short>((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                              (buttons & Qt::MiddleButton ? 4 : 0));
}

} // namespace qc
