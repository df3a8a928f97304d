#pragma once
// What "导出记录" writes: one table per file, the lessons or the days, as chosen in its dialog.
#include <filesystem>
#include <utility>

namespace qc {

enum class ExportTable { Lessons, Days };

struct ExportChoice {
    ExportChoice(std::filesystem::path chosen = {}, ExportTable which = ExportTable::Lessons)
        : file(std::move(chosen)), table(which) {}
    std::filesystem::path file; // empty: nothing is written
    ExportTable table;
};

} // namespace qc
