#pragma once
// Qt ends a program that finds no display with an abort and a page of advice. From this object's
// making until `connected()` (around the construction of the application object) the program says
// "无法连接到显示器" instead and ends with status 1.
#include "chrome/command_line.h"

namespace qc {

class NoDisplayExit {
public:
    NoDisplayExit();
    ~NoDisplayExit() { connected(); }
    // The application object stands: Qt's own handling of later messages comes back.
    void connected();
    NoDisplayExit(const NoDisplayExit&) = delete;
    NoDisplayExit& operator=(const NoDisplayExit&) = delete;
};

} // namespace qc
