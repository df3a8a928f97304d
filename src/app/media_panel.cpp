/*
 * Builds the player controls on the main window and connects them to the player in `m_parts.med`:
 * the note label `Command3`, the underlined red labels "停止" and "隐藏", and the volume bar.
 * Releasing the note runs openFile, which asks for a file and plays it. Dropping a file on the
 * note plays it through eventFilter. The player's streamOpened and streamEnded signals switch
 * between the playing look and the day's pictures through showPlaying. `m_keysOpened` links
 * openFile to the streamOpened handler, and `m_dayShown` links onHideShow to the streamEnded
 * handler.
 */
#include "app/media_panel.h"

#include "chrome/ui/arrow_scroll_bar.h"
#include "chrome/ui/click_label.h"
#include "chrome/ui/click_sound.h"
#include "chrome/ui/ink_label.h"
#include "chrome/ui/look.h"
#include "chrome/ui/media_player.h"
#include "chrome/ui/popup_owner.h"
#include "chrome/ui/pressed_look.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStandardPaths>

#include <utility>

namespace qc {

namespace {

// The two captions `m_hide` alternates between: onHideShow picks one by `m_dayShown`, and
// streamEnded puts back kHide.
const QString kHide = QStringLiteral("隐藏");
const QString kShow = QStringLiteral("显示");

// Worked out at each openFile call, so a music folder created while the program runs is used from
// then on.
QString startFolder() {
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return QDir(music).exists() ? music : QDir::homePath();
}

} // namespace

MediaPanel::MediaPanel(QWidget* window, const ProgramFolder& folder, Parts parts, QWidget* picture1,
                       QWidget* picture2)
    : QObject(window), m_parts(parts), m_picture1(picture1), m_picture2(picture2) {
    // Created with no text; the picture or the fallback caption is set just below.
    m_Command3 = new ClickLabel(QString(), window);
    m_Command3->setObjectName(QStringLiteral("Command3"));
    m_Command3->setGeometry(twRect(4020, 2190, 465, 405));
    m_Command3->setAlignment(Qt::AlignCenter);
    // Its picture (skin/Command3.bmp), or the note as a caption where the picture is missing.
    if (const QPixmap picture = programPicture(folder, "skin/Command3.bmp"); picture.isNull())
        m_Command3->setText(QStringLiteral("♫"));
    else
        m_Command3->setPixmap(fitPicture(picture, m_Command3->size() - QSize(2, 2), Qt::KeepAspectRatio));
    m_Command3->setToolTip(QStringLiteral("播放音乐和电影"));
    m_Command3->setAccessibleName(m_Command3->toolTip());
    m_Command3->actAsButton();
    m_Command3->setCursor(programCursor(folder));
    // Drops are allowed and the label's events are filtered here; eventFilter returns true for
    // drag and drop events, so the label itself never handles them.
    m_Command3->setAcceptDrops(true);
    m_Command3->installEventFilter(this);
    giveBorderLook(m_Command3, Qt::AllButtons, Qt::AllButtons);
    // openFile takes no button, so a release with any button opens the dialog, unlike the labels
    // below, which act on the left button only.
    connect(m_Command3, &ClickLabel::released, this, &MediaPanel::openFile);

    const QString captions[] = {QStringLiteral("停止"), kHide};
    const int lefts[] = {2790, 3360};
    // Index 0 becomes `m_stop` and index 1 becomes `m_hide`; the captions and left edges are
    // paired by the same index.
    for (int i = 0; i < 2; ++i) {
        auto* label = new InkLabel(captions[i], window);
        label->setObjectName(QStringLiteral("Label2_%1").arg(i));
        // Ends where the day's buttons begin, which show again in the hidden look.
        label->setGeometry(twRect(lefts[i], 2430, 495, 180));
        QFont font = songFont(9, true);
        font.setUnderline(true);
        label->setFont(font);
        setTextColour(label, Qt::red);
        label->setCursor(programCursor(folder));
        label->actAsButton();
        // Stays hidden until showPlaying(true).
        label->hide();
        (i == 0 ? m_stop : m_hide) = label;
    }
    connect(m_stop, &ClickLabel::clicked, this, &MediaPanel::onStop);
    connect(m_hide, &ClickLabel::clicked, this, &MediaPanel::onHideShow);

    m_HScroll4 = new ArrowScrollBar(window);
    m_HScroll4->setObjectName(QStringLiteral("HScroll4"));
    // In the band the day's buttons leave while anything plays: lower, it would cover "现在用时"
    // and the seconds box.
    m_HScroll4->setGeometry(twRect(2760, 2700, 1785, 255));
    // Across 0 … 3000, one arrow step of 30 takes 100 steps and a page step of 300 takes 10. The
    // value goes unchanged to setAttenuation.
    m_HScroll4->setRange(0, 3000);
    m_HScroll4->setSingleStep(30);
    m_HScroll4->setPageStep(300);
    m_HScroll4->setToolTip(QStringLiteral("音量"));
    m_HScroll4->setAccessibleName(m_HScroll4->toolTip());
    m_HScroll4->setFocusPolicy(Qt::TabFocus);
    m_HScroll4->hide();
    connect(m_HScroll4, &QScrollBar::valueChanged, this, &MediaPanel::onVolume);

    // std::exchange reads and clears the flag in one step, so only the first opening after a
    // keyboard-started openFile brings the window and the note's focus back.
    connect(&m_parts.med, &EventPlayer::streamOpened, this, [this] {
        showPlaying(true);
        if (std::exchange(m_keysOpened, false)) {
            returnTo(m_Command3->window());
            m_Command3->setFocus(Qt::TabFocusReason);
        }
    });
    // Resets the hide/show state, so the next sound starts with the day's pictures hidden and the
    // label reading "隐藏".
    connect(&m_parts.med, &EventPlayer::streamEnded, this, [this] {
        m_dayShown = false;
        m_hide->setText(kHide);
        showPlaying(false);
    });
}

// The keys come back to the note however the dialog ended.
void MediaPanel::openFile() {
    // Read before the dialog runs, because the modal dialog takes the focus; focus goes back to
    // the note whether a file was chosen or not.
    const bool byKeys = m_Command3->hasFocus();
    const auto chosen = m_parts.dialg.openFile("播放音乐和电影", "音乐文件 (*)", str(startFolder()));
    if (byKeys)
        m_Command3->setFocus(Qt::TabFocusReason);
    // Cancelling, or choosing an empty name, plays nothing and leaves `m_keysOpened` as it was.
    if (!chosen || chosen->empty())
        return;
    // The first sound makes the player, whose hidden film window takes the desktop's focus away.
    m_keysOpened = byKeys;
    m_parts.med.play(*chosen);
}

// The focus on a control that goes comes back to the note.
void MediaPanel::showPlaying(bool playing) {
    // Checked before anything is hidden: hiding a focused widget moves the focus, and hasFocus
    // would then be false.
    const bool hadFocus = m_HScroll4->hasFocus() || m_stop->hasFocus() || m_hide->hasFocus();
    m_HScroll4->setVisible(playing);
    m_stop->setVisible(playing);
    m_hide->setVisible(playing);
    // The day's pictures always take the opposite visibility to the three playing controls.
    m_picture1->setVisible(!playing);
    m_picture2->setVisible(!playing);
    // Focus is moved only when stopping; when starting it stays where it is.
    if (hadFocus && !playing)
        m_Command3->setFocus(Qt::TabFocusReason);
}

void MediaPanel::onStop(Qt::MouseButton button) {
    if (button != Qt::LeftButton)
        return;
    // Hides the controls at once. `m_dayShown` and the caption change only in onHideShow and on
    // streamEnded.
    m_parts.med.stop();
    showPlaying(false);
}

void MediaPanel::onHideShow(Qt::MouseButton button) {
    if (button != Qt::LeftButton)
        return;
    // First click while playing: `m_dayShown` becomes true, the caption reads "显示", the volume bar
    // hides and the pictures show; a second click reverses this. "停止" and this label stay visible
    // in both states.
    m_dayShown = !m_dayShown;
    m_hide->setText(m_dayShown ? kShow : kHide);
    m_HScroll4->setVisible(!m_dayShown);
    m_picture1->setVisible(m_dayShown);
    m_picture2->setVisible(m_dayShown);
}

void MediaPanel::onVolume(int value) {
    // Called on every value change, whether from dragging, arrows or keys, before the attenuation
    // is passed on.
    m_parts.click.BPP();
    m_parts.med.setAttenuation(value);
}

bool MediaPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_Command3)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // The enter event's class derives from QDragMoveEvent, so one cast serves both event
        // types.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // While dragging, any list of URLs is accepted; whether it is a local file is checked only
        // on the drop.
        if (drag->mimeData()->hasUrls()) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QList<QUrl> urls = drop->mimeData()->urls();
        // Only the first URL counts. If it is not a local file, the drop is not accepted and
        // nothing plays, but the event is still consumed.
        if (!urls.isEmpty() && urls.first().isLocalFile()) {
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            m_parts.med.play(str(urls.first().toLocalFile()));
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qc
