#pragma once
// "导出记录": the study log as a CSV file any spreadsheet opens rightly (UTF-8 with a byte-order mark,
// fields quoted by RFC 4180, lines ended by CRLF), one table per file: a row per lesson (日期,
// 开始时间, 第几节, 学习分钟, 科目; a lesson outside a plan under "计划外", as the statistics name it),
// or a row per studied day (日期, 分钟, 节数, 是否达到目标). Minutes keep up to two decimals, so the
// seconds can be worked out again. A cell a spreadsheet would take for a formula is written as text.
#include "history/export_choice.h"
#include "history/study_log.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace qc {

// A field as RFC 4180 writes it: quoted when it holds a comma, a quote or a line end. One that starts
// with what a spreadsheet runs ("=", "+", "-", "@", a tab, a carriage return) gets a leading
// apostrophe first, the mark of text (OWASP's rule for CSV injection).
std::string csvField(std::string_view text);

// The whole file's bytes; a day meets the goal when it holds `goal` completed lessons (0: no goal).
std::string studyLogCsv(const std::vector<LessonRow>& lessons, long long goal, ExportTable table);

// Written through a replace in the chosen folder; a failed write leaves the chosen file as it was
// and returns false. What an export killed mid-write left there (a hidden temporary) is removed by
// the next export to the same file.
bool exportStudyLog(const ExportChoice& choice, const std::vector<LessonRow>& lessons, long long goal);

} // namespace qc
