#pragma once
// The help topics: the list entries and their texts, built into the program.
#include <string>
#include <string_view>

namespace qc {

// In list order.
enum class HelpTopic { Program, TimeAnnouncement, StudySettings, StudyPlan, BellSettings, RelatedProducts };
constexpr int kHelpTopicCount = 6;

// The entry of the topic list.
std::string_view helpEntry(HelpTopic topic);
// The topic's text; lines end in CR LF, and no text ends with a line break.
std::string helpText(HelpTopic topic);
// The text shown when the window is first created: topic 0 with its purpose indented and joined
// to the first use by a single line break.
std::string helpCreationText();

} // namespace qc
