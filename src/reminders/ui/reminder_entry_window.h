#pragma once
// SetTimeS: the reminder entry window, opened for a day clicked on the reminder calendar. Takes the
// prompt and, when expanded, a time of day. Kept between openings with prompt, time and size.
#include "chrome/seams.h"
#include "chrome/ui/skinned_window.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QVariantAnimation;

namespace qc {

class ReminderEntry;

class ReminderEntryWindow : public SkinnedWindow {
    Q_OBJECT
public:
    ReminderEntryWindow(const ProgramFolder& folder, ClosingNotifier& notifier, QWidget* parent = nullptr);
    ~ReminderEntryWindow() override;

    // Shows the window modally for the day; true when a reminder was stored.
    bool enterFor(int year, int month, int day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildTop();
    void buildButtons();
    void buildTimePanel();
    void confirm();
    void changeSize();
    void finishSizeChange();

    std::unique_ptr<ReminderEntry> m_entry;
    ClosingNotifier& m_notifier;
    QPixmap m_face;
    QRegion m_mask; // the shape's file at its own height; empty: rectangular
    int m_maskHeight = 0;

    QLabel* m_dateLine = nullptr;        // Label1
    QLineEdit* m_prompt = nullptr;       // Text1
    QPushButton* m_sizeButton = nullptr; // Command2
    QTimeEdit* m_time = nullptr;         // DTime
    QVariantAnimation* m_resize = nullptr;
};

} // namespace qc
