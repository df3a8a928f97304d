#pragma once
// The shared behaviour of every window: borderless, painted from its own skin picture, shaped by
// its mask bitmap, centred when built, dragged by its background and its title.
#include "chrome/program_folder.h"
#include "chrome/ui/widgets.h"

#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QRegion>

#include <optional>
#include <string_view>

namespace qc {

class ClickLabel;

// The region of the black pixels of a mask bitmap; empty when the file cannot be read.
QRegion maskRegion(const QString& path);

class SkinnedWindow : public QDialog {
    Q_OBJECT
public:
    SkinnedWindow(const ProgramFolder& folder, int widthTwips, int heightTwips, QWidget* parent = nullptr);

    const ProgramFolder& folder() const { return m_folder; }

    // Shapes the window when the mask file exists in the program folder; returns whether it did.
    bool applyMask(std::string_view maskFile);
    // The face under the controls; the fallback colour fills it when the picture is missing.
    void setSkin(std::string_view pictureFile, const QColor& fallback = Qt::white);
    // The widget (a title) moves the window as its background does: once the pointer has travelled
    // the drag distance with the left button held. No other child ever starts a move.
    void addDragSource(QWidget* widget);
    // The title strip: `text` centred in the bold Song face of `points`, a drag source.
    template <class Label = QLabel>
    Label* addTitle(const char* name, const QString& text, const QRect& place, double points = 9) {
        auto* title = placed<Label>(this, QString::fromLatin1(name), text, place);
        dressTitle(*title, points);
        return title;
    }
    // The close label `name`: tooltip and accessible name "关闭", a border while a button of
    // `press` is down, gone on the release of one of `release`. The window's face picture carries
    // the close mark; without `facePicture` (or with none named) the label shows `mark`. The caller
    // connects what closing does, after the look.
    ClickLabel* addCloseLabel(const char* name, const QRect& place, const QString& mark,
                              std::string_view facePicture = {}, Qt::MouseButtons press = Qt::LeftButton,
                              Qt::MouseButtons release = Qt::LeftButton);
    void centreOnScreen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Hands the move to the window system, which moves the window with the pointer from where it is
    // now; false where it cannot (no window manager), and the window goes on being moved by hand.
    virtual bool startSystemMove();

private:
    void dressTitle(QLabel& title, double points);
    void beginDrag(const QPoint& pressedAt, const QPoint& at);
    void endDrag();
    void dragTo(const QMouseEvent& event);
    void followDrag(const QMouseEvent& event);

    ProgramFolder m_folder;
    QPixmap m_skin;
    QColor m_fallback = Qt::white;
    std::optional<QPoint> m_pressedAt;  // global, while the left button is held and no move began
    std::optional<QPoint> m_dragOffset; // set while moving by hand
    bool m_handOver = false;            // the window system is asked to move it at the next move
};

} // namespace qc
