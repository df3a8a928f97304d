#pragma once
// The drawings of the window faces, one function per kind of window.
#include "windows.h"

#include <QPainter>

namespace assetgen {

constexpr double cornerRadius = 9;

// The thin outline along the window's edge.
void frameBorder(QPainter& painter, const WindowSpec& spec);
void paperFace(QPainter& painter, const WindowSpec& spec);
void voiceFace(QPainter& painter, const WindowSpec& spec);
void mainFace(QPainter& painter, const WindowSpec& spec);
void blackboardFace(QPainter& painter, const WindowSpec& spec);

} // namespace assetgen
