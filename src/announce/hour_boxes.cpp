/*
 * Keeps the 24 ticked flags and turns them into and out of their two text forms. Both readers
 * split at commas and read each part as a whole number. Out-of-range boxes are ignored throughout.
 */
#include "announce/hour_boxes.h"

#include "settings/number.h"

namespace qc {

namespace {

// The parts of a comma-separated list; "" gives one empty part.
std::vector<std::string_view> splitAtCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // With no comma left, `comma - start` wraps around and substr keeps the rest, so "8,20"
        // gives "8" and "20", and "8," ends with an empty part.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return parts;
        start = comma + 1;
    }
}

} // namespace

bool HourBoxes::ticked(int box) const {
    // Box 1 is stored at index 0, so box 24 is the last slot.
    return box >= 1 && box <= kCount && m_ticked[box - 1];
}

void HourBoxes::set(int box, bool on) {
    if (box >= 1 && box <= kCount)
        m_ticked[box - 1] = on;
}

std::vector<int> addCheck(const HourBoxes& boxes) {
    std::vector<int> hours;
    for (int box = 1; box <= HourBoxes::kCount; ++box)
        if (boxes.ticked(box))
            hours.push_back(box);
    return hours;
}

std::string joinHours(const std::vector<int>& hours) {
    std::string text;
    for (int hour : hours)
        text += (text.empty() ? "" : ",") + std::to_string(hour);
    return text;
}

void tickFromCheckVal(HourBoxes& boxes, std::string_view checkVal, long long count) {
    const std::vector<std::string_view> parts = splitAtCommas(checkVal);
    // Reading stops at `count` or at the last part; a count of 0 or less ticks nothing, and parts
    // beyond the count are ignored.
    for (long long i = 0; i < count && i < static_cast<long long>(parts.size()); ++i) {
        const long long box = wholeNumber(parts[static_cast<std::size_t>(i)]);
        if (box >= 1 && box <= HourBoxes::kCount)
            boxes.set(static_cast<int>(box), true);
    }
}

std::string allSaveCheckText(const HourBoxes& boxes) {
    std::string text;
    for (int box = 1; box <= HourBoxes::kCount; ++box)
        text += std::string(box == 1 ? "" : ",") + (boxes.ticked(box) ? "1" : "0");
    return text;
}

HourBoxes AllReadCheck(std::string_view flags) {
    HourBoxes boxes;
    const std::vector<std::string_view> parts = splitAtCommas(flags);
    // Parts beyond the 24th are ignored, and only a value of exactly 1 ticks; "2" or "" clears the
    // box.
    for (std::size_t i = 0; i < parts.size() && i < HourBoxes::kCount; ++i)
        boxes.set(static_cast<int>(i) + 1, wholeNumber(parts[i]) == 1);
    return boxes;
}

} // namespace qc
