#pragma once
// "导出记录": the study log as a CSV file a spreadsheet opens rightly (UTF-8 with a byte-order mark,
// fields quoted by RFC 4180, lines ended by CRLF). Two sections, one empty line between them: a row
// per lesson (日期, 开始时间, 第几节, 学习分钟, 科目), then a row per studied day (日期, 分钟, 节数,
// 是否达到目标). Minutes keep up to two decimals, so the seconds can be worked out again.
#include "history/study_log.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace qc {

// A field as RFC 4180 writes it: quoted when it holds a comma, a quote or a line end.
std::string csvField(std::string_view text);

// The whole file's bytes; a day meets the goal when it holds `goal` completed lessons (0: no goal).
std::string studyLogCsv(const std::vector<LessonRow>& lessons, long long goal);

// Written through a replace: a failed write leaves the chosen file as it was and returns false.
bool exportStudyLog(const std::filesystem::path& file, const std::vector<LessonRow>& lessons, long long goal);

} // namespace qc
