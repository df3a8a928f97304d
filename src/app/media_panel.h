#pragma once
// The media player panel of the main window: `Command3` opens a file, or takes one dropped on it,
// for the player `med`. While anything plays (a song, a film or a bell), the volume scroller and
// the labels "停止" and "隐藏" take the place of the day's two buttons.
#include "chrome/program_folder.h"
#include "chrome/seams.h"

#include <QObject>

class QScrollBar;
class QWidget;

namespace qc {

class ClickLabel;
class ClickSound;
class EventPlayer;

class MediaPanel : public QObject {
    Q_OBJECT
public:
    struct Parts {
        EventPlayer& med;
        Prompter& dialg;
        ClickSound& click;
    };

    // Builds Command3, Label2_0, Label2_1 and HScroll4 on `window`; `picture1` and `picture2`
    // hold the day's buttons.
    MediaPanel(QWidget* window, const ProgramFolder& folder, Parts parts, QWidget* picture1,
               QWidget* picture2);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openFile();
    void showPlaying(bool playing);
    void onStop(Qt::MouseButton button);
    void onHideShow(Qt::MouseButton button);
    void onVolume(int value);

    Parts m_parts;
    QWidget* m_picture1;
    QWidget* m_picture2;
    ClickLabel* m_Command3 = nullptr;
    ClickLabel* m_stop = nullptr; // Label2(0)
    ClickLabel* m_hide = nullptr; // Label2(1)
    QScrollBar* m_HScroll4 = nullptr;
    // "隐藏" pressed while playing: the day's controls are shown again and the label offers "显示".
    bool m_dayShown = false;
    // The note was pressed by the keys: they come back to it once the player has started.
    bool m_keysOpened = false;
};

} // namespace qc
