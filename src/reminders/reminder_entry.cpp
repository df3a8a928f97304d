/*
 * Holds the reminder entry window's state and trims an over-long prompt. confirm refuses an empty
 * prompt before storing through SaveCalendarTime. The character counts skip UTF-8 continuation
 * bytes, so a cut always lands at the start of a character.
 */
#include "reminders/reminder_entry.h"

namespace qc {

std::string ReminderEntry::dateLine() const {
    return "今天是：" + std::to_string(m_day.year) + " 年 " + std::to_string(m_day.month) + " 月 " +
           std::to_string(m_day.day) + " 日";
}

void ReminderEntry::setTime(int hour, int minute, int second) {
    m_time.hour = hour;
    m_time.minute = minute;
    m_time.second = second;
}

ReminderEntry::Outcome ReminderEntry::confirm(const ProgramFolder& folder) const {
    if (m_prompt.empty())
        return Outcome::PromptMissing;
    return SaveCalendarTime(folder, m_day, m_time, m_prompt) ? Outcome::Saved : Outcome::NotStored;
}

namespace {

bool continues(char c) {
    // A UTF-8 continuation byte has the form 10xxxxxx.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (char c : utf8)
        count += !continues(c);
    return count;
}

std::optional<std::string> fittedPrompt(std::string_view utf8, std::size_t& cursor) {
    std::size_t excess = characterCount(utf8);
    if (excess <= ReminderEntry::kMaxPromptCharacters)
        return std::string(utf8);
    excess -= ReminderEntry::kMaxPromptCharacters;
    std::size_t from = cursor;
    // Each pass steps back over one whole character. Example: a limit of 22, a 25-character text
    // and a 5-character paste just before the cursor give an excess of 3, so the last 3 pasted
    // characters are dropped and the cursor moves to the start of the first dropped one.
    for (; excess > 0 && from > 0; --excess)
        while (from > 0 && continues(utf8[--from])) {
        }
    // Even with everything before the cursor removed, the text is still too long.
    if (excess > 0)
        return std::nullopt;
    std::string fitted(utf8.substr(0, from));
    fitted += utf8.substr(cursor);
    cursor = from;
    return fitted;
}

} // namespace qc
