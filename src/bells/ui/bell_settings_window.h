#pragma once
// Dialog1: the bell settings window. Bell mode, bell kind and the values, for all lessons at once
// (simple) or lesson by lesson (detailed). Created at the first opening and afterwards only hidden,
// so it shows the state the user left it in; confirming stores through saveBellSettings. It renders
// a BellSettingsEditor and forwards every click and keystroke to it.
#include "bells/bell_settings_editor.h"
#include "chrome/seams.h"
#include "chrome/ui/click_sound.h"
#include "chrome/ui/skinned_window.h"

#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qc {

class LineFrame;

class BellSettingsWindow : public SkinnedWindow {
    Q_OBJECT
public:
    // `dialg`: the main window's shared file dialog; `clickPlayer`: its second player `Media`;
    // `notifier` tells settings that could not be stored.
    BellSettingsWindow(const ProgramFolder& folder, Prompter& dialg, SoundPlayer& clickPlayer,
                       QueuedNotifier& notifier, QWidget* parent = nullptr);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building, one group at a time.
    void buildChrome();
    void buildModeStrip();
    void buildKindFrame();
    void buildSimpleFrame();
    void buildDetailedFrame();
    void buildSimpleStrip();
    void buildDetailedStrip();

    // Showing the editor's state; the detailed rows of one list, the mode and kind's controls.
    void render();
    void renderSimple();
    void renderRows(BellSettingsEditor::RowList list);
    void IsPanControl(BellMode mode);
    void ListMethod();

    // What the user does, forwarded to the editor.
    void browseSimple(QLineEdit* box);
    void browse();
    void confirm();
    std::optional<std::string> chooseSoundFile();
    QListWidget* listOf(BellSettingsEditor::RowList list) const;
    QCheckBox* simpleBox(BellKind kind) const;
    void connectList(BellSettingsEditor::RowList list);

    BellSettingsEditor m_editor;
    Prompter& m_dialg;
    QueuedNotifier& m_notifier;
    ClickSound m_click;

    QRadioButton* m_simpleMode = nullptr;    // Options(0)
    QRadioButton* m_soundKind = nullptr;     // Option1(1)
    QWidget* m_simpleFrame = nullptr;        // Frame1(0)
    QWidget* m_detailedFrame = nullptr;      // Frame1(1)
    std::array<QLineEdit*, 3> m_simpleBoxes; // Text1(1) … Text1(3)
    bool m_composing = false;                // an input method's unfinished text is in a simple box
    QListWidget* m_soundList = nullptr;      // List1
    QListWidget* m_textList = nullptr;       // List2
    QWidget* m_simpleStrip = nullptr;        // Picture1
    QLabel* m_hint = nullptr;                // Label2
    QCheckBox* m_simpleSound = nullptr;      // Check3(0)
    QCheckBox* m_simpleText = nullptr;       // Check3(1)
    QWidget* m_detailedStrip = nullptr;      // Picture3
    QLineEdit* m_soundEntry = nullptr;       // Text2
    QPushButton* m_browse = nullptr;         // LiuLan
    QCheckBox* m_soundDefault = nullptr;     // Check1
    QLineEdit* m_textEntry = nullptr;        // Text3
    QCheckBox* m_textDefault = nullptr;      // Check2
    std::array<LineFrame*, 2> m_frames{};    // Line1, Line2
};

} // namespace qc
