/*
 * Holds the help window's chosen topic and the text shown under it.
 */
#include "help/help_page.h"

namespace qc {

HelpPage::HelpPage() {
    choose(HelpTopic::Program);
    m_text = helpCreationText();
}

void HelpPage::choose(HelpTopic topic) {
    m_topic = topic;
    m_text = helpText(topic);
}

} // namespace qc
