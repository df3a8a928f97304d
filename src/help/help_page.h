#pragma once
// What the help window shows: the chosen topic and the text under it.
#include "help/help_topics.h"

#include <string>

namespace qc {

class HelpPage {
public:
    // As the window is created: the first topic chosen, then its text replaced by the creation text.
    HelpPage();

    HelpTopic topic() const { return m_topic; }
    const std::string& text() const { return m_text; }

    // Choosing a topic, the same one too, replaces the whole text by the topic's.
    void choose(HelpTopic topic);

private:
    HelpTopic m_topic = HelpTopic::Program;
    std::string m_text;
};

} // namespace qc
