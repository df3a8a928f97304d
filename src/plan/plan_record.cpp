/*
 * Reads and writes one subject record of ok.ini. parseRecord splits the text on commas and reads
 * the three counts with wholeNumber. It refuses a record with any count out of range, so that
 * later code can multiply counts safely. formatRecord writes the same four fields in the same
 * order, and cleanSubjectName keeps a name from adding fields.
 */
#include "plan/plan_record.h"

#include "settings/number.h"

#include <vector>

namespace qc {

namespace {

std::vector<std::string_view> splitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        auto comma = text.find(',');
        // When no comma is found, substr keeps the rest of the text. "a,,b" gives three fields,
        // the middle one empty, and text without a comma gives one field.
        fields.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos)
            return fields;
        text.remove_prefix(comma + 1);
    }
}

bool inRange(long long value, long long low) {
    return value >= low && value <= kMaxSubjectCount;
}

} // namespace

std::optional<SubjectRecord> parseRecord(std::string_view text) {
    auto fields = splitFields(text);
    if (fields.size() != 4)
        return std::nullopt;
    SubjectRecord record{std::string(fields[0]), wholeNumber(fields[1]), wholeNumber(fields[2]),
                         wholeNumber(fields[3])};
    // The ranges are perPass 1 ... max, passesToCome 0 ... max, and left 0 ... perPass.
    // "语文,11,10,2" is refused because 11 chapters left exceeds 10 per pass.
    if (!inRange(record.perPass, 1) || !inRange(record.passesToCome, 0) || record.left < 0 ||
        record.left > record.perPass)
        return std::nullopt;
    return record;
}

std::string formatRecord(const SubjectRecord& record) {
    return record.name + "," + std::to_string(record.left) + "," + std::to_string(record.perPass) + "," +
           std::to_string(record.passesToCome);
}

std::string cleanSubjectName(std::string_view name) {
    std::string clean;
    for (char c : name) {
        if (c == ',')
            clean += "，";
        else
            clean += c;
    }
    return clean;
}

} // namespace qc
