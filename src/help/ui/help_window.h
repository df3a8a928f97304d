#pragma once
// Help: the help window, one text per topic chosen from a list. Created at the first opening and
// afterwards only hidden, so it opens again on the topic last chosen.
#include "chrome/ui/skinned_window.h"
#include "help/help_page.h"

class QComboBox;
class QPlainTextEdit;
class QScrollBar;

namespace qc {

class HelpWindow : public SkinnedWindow {
    Q_OBJECT
public:
    explicit HelpWindow(const ProgramFolder& folder, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTitle();
    void buildChooser();
    void buildText();
    void choose(int index);
    void render();

    HelpPage m_page;
    QComboBox* m_Combo1 = nullptr;
    QPlainTextEdit* m_Text1 = nullptr;
    QScrollBar* m_ss111 = nullptr; // out of sight: takes the focus so the text shows no caret
};

} // namespace qc
