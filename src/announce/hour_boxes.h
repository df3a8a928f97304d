#pragma once
// The 24 hour boxes of the ticked-hours mode and their two stored forms: CheckVal ("8,20" with
// CheckNum "2") and AllSaveCheck (24 flags "0"/"1").
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qc {

class HourBoxes {
public:
    static constexpr int kCount = 24;

    // Box h stands for hour h of the day, box 24 for midnight.
    static constexpr int boxOfHour(int hour) { return hour == 0 ? kCount : hour; }

    // False, and ignored, outside 1 … 24.
    bool ticked(int box) const;
    void set(int box, bool on);
    bool operator==(const HourBoxes&) const = default;

private:
    std::array<bool, kCount> m_ticked{};
};

// addCheck: the ticked boxes in ascending order.
std::vector<int> addCheck(const HourBoxes& boxes);
// "8,20": the CheckVal text of a list of hours.
std::string joinHours(const std::vector<int>& hours);
// Ticks the boxes named by the first `count` parts of CheckVal; a part that is not an hour from 1
// to 24, or a part missing, ticks nothing.
void tickFromCheckVal(HourBoxes& boxes, std::string_view checkVal, long long count);

// The AllSaveCheck text: "0,0,…,1,…" for boxes 1 … 24.
std::string allSaveCheckText(const HourBoxes& boxes);
// AllReadCheck: flag 1 ticks, any other clears; boxes without a flag are left unticked.
HourBoxes AllReadCheck(std::string_view flags);

} // namespace qc
