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

std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

} // namespace qc
