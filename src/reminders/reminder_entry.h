#pragma once
// SetTimeS's state: the day it was opened for, the prompt, the time of day and its size. Kept
// between openings, so the next day opens with the last prompt, time and size.
#include "reminders/reminder_store.h"

#include <optional>
#include <string>

namespace qc {

class ReminderEntry {
public:
    static constexpr std::size_t kMaxPromptCharacters = 22;
    static constexpr int kFirstHeight = 1500; // twips, when first shown
    static constexpr int kCollapsedHeight = 1470;
    static constexpr int kExpandedHeight = 2385;
    static constexpr const char* kTitle = "事 件 提 醒";
    static constexpr const char* kEmptyPrompt = "提示语不能为空！";

    enum class Outcome { Saved, PromptMissing, NotStored };

    void openFor(const DateTime& day) { m_day = dateOnly(day); }
    // "今天是：2003 年 5 月 6 日"
    std::string dateLine() const;

    const std::string& prompt() const { return m_prompt; }
    void setPrompt(std::string prompt) { m_prompt = std::move(prompt); }
    const DateTime& time() const { return m_time; }
    void setTime(int hour, int minute, int second);

    bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded) { m_expanded = expanded; }
    // "精确 >>" grows the window, "<< 一般" shrinks it.
    std::string sizeCaption() const { return m_expanded ? "<< 一般" : "精确 >>"; }
    int heightTwips() const { return m_expanded ? kExpandedHeight : kCollapsedHeight; }
    // The expanded face shows the time panel; the collapsed one ends above it.
    const char* background() const { return m_expanded ? "skin/shijian.jpg" : "skin/shijianmax.jpg"; }

    // 好啦: stores the reminder unless the prompt is empty.
    Outcome confirm(const ProgramFolder& folder) const;

private:
    DateTime m_day;
    std::string m_prompt;
    DateTime m_time; // only its time of day counts
    bool m_expanded = false;
};

// Characters of a UTF-8 text (not bytes).
std::size_t characterCount(std::string_view utf8);

// A prompt that grew past kMaxPromptCharacters by what was just put in before `cursor` (a byte
// offset; a paste or an input method's commit): the text keeping the characters of the insertion
// that fit, the cursor moved back to the insertion's new end. Nothing when the text around the
// cursor alone is too long.
std::optional<std::string> fittedPrompt(std::string_view utf8, std::size_t& cursor);

} // namespace qc
