/*
 * Each setter opens the study log at m_log for that one call and stores the value. It hands the
 * result to told, which shows the not-stored notice on failure and passes the result back.
 */
#include "history/log_choices.h"

#include "chrome/titles.h"
#include "history/study_log.h"

namespace qc {

bool LogChoices::setDailyGoal(long long lessons) {
    return told(StudyLog(m_log).setDailyGoal(lessons));
}

bool LogChoices::setAwayNotCounted(bool on) {
    return told(StudyLog(m_log).setAwayNotCounted(on));
}

bool LogChoices::setAwayAfterMinutes(long long minutes) {
    return told(StudyLog(m_log).setAwayAfterMinutes(minutes));
}

bool LogChoices::told(bool stored) {
    if (!stored)
        m_notifier.showNotice(logNotStoredMessage(m_log), kNoticeTitle);
    return stored;
}

} // namespace qc
