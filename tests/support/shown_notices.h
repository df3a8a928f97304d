/*
 * Lists the visible NoticeWindow top-level widgets in QApplication's order; hidden ones and other
 * top-level widgets are left out.
 */
#pragma once
// The notice popups on screen now.
#include "chrome/ui/notice_popup.h"

#include <QApplication>

#include <vector>

namespace qc::test {

inline std::vector<NoticeWindow*> shownNotices() {
    std::vector<NoticeWindow*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* tip = qobject_cast<NoticeWindow*>(w); tip && tip->isVisible())
            shown.push_back(tip);
    return shown;
}

} // namespace qc::test
