#include "countdown/ui/record_viewer_window.h"

#include "chrome/ui/look.h"
#include "countdown/time_record.h"
#include "countdown/ui/record_rows.h"
#include "settings/gb18030.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>

namespace qc {

namespace {

const QColor kFace = bgrColor(0xE0E0E0);
const QColor kRows = bgrColor(0xC0C0FF);
constexpr int kRowHeight = 18;
constexpr int kRowPadding = 4; // pixels either side of a row's text
// Wide enough for the companion's session lines; rows keep their whole text and the list
// scrolls sideways for anything longer.
constexpr int kWidth = 6600;
constexpr int kHeight = 4200;
constexpr int kSideLeft = 5820; // the buttons and the tile picture right of the list

// The half-width share of a row: a line's GB18030 bytes count its width in half-width characters.
int halfWidth(const QFontMetrics& metrics) {
    return (metrics.horizontalAdvance(QChar(0x4E2D)) + 1) / 2; // 中
}

void paintWith(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

} // namespace

RecordViewerWindow::RecordViewerWindow(const ProgramFolder& folder, QWidget* parent)
    : SkinnedWindow(folder, kWidth, kHeight, parent),
      m_tile(programPicture(folder, "skin/timelisttile.png")) {
    setObjectName(QStringLiteral("TimeList"));
    setWindowTitle(QStringLiteral("开机计时记录"));
    setWindowFlag(Qt::Tool); // no task bar button

    m_List1 = new QListView(this);
    m_List1->setObjectName(QStringLiteral("List1"));
    m_List1->setUniformItemSizes(true);
    // Laid out a batch at a time between other events: a million rows at once would hold the window.
    m_List1->setLayoutMode(QListView::Batched);
    m_List1->setBatchSize(8000);
    m_List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_List1->setFont(songFont(9, true));
    // Wide enough for the longest line, measured by its bytes rather than drawn.
    m_rows =
        new RecordRows([half = halfWidth(m_List1->fontMetrics())](
                           std::size_t bytes) { return static_cast<int>(bytes) * half + 2 * kRowPadding; },
                       kRowHeight, m_List1);
    m_List1->setModel(m_rows);
    m_List1->setGeometry(twRect(180, 180, kSideLeft - 300, 3270));
    m_List1->setAccessibleName(QStringLiteral("开机计时记录"));
    paintWith(m_List1, QPalette::Base, kRows);
    paintWith(m_List1, QPalette::Text, Qt::white);
    m_List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The rows are drawn and pressed on the view's viewport, not on the list itself.
    addDragSource(m_List1->viewport());

    auto* picture1 = new QLabel(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setGeometry(twRect(kSideLeft + 60, 180, 540, 540));
    picture1->setPixmap(m_tile);
    picture1->setScaledContents(true);

    const char* captions[] = {"关闭", "清除"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(captions[i]), this);
        button->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        button->setGeometry(twRect(kSideLeft, 3090 - i * 480, 660, 360));
        button->setCursor(programCursor(folder));
        paintWith(button, QPalette::Button, kRows);
        connect(button, &QPushButton::clicked, this, i == 0 ? &QDialog::accept : &RecordViewerWindow::clear);
    }

    auto* picture2 = new QLabel(this);
    picture2->setObjectName(QStringLiteral("Picture2"));
    picture2->setGeometry(twRect(0, 3600, kWidth, 600));
    picture2->setPixmap(programPicture(folder, "skin/timeliststrip.png"));
    picture2->setScaledContents(true);
    addDragSource(picture2);

    ShowRecord();
    centreOnScreen();
}

void RecordViewerWindow::ShowRecord() {
    m_rows->read(folder().dataFile(kRecordFile));
}

void RecordViewerWindow::clear() {
    // While the companion holds the folder the rows stay, as the file does: a later click clears.
    if (ClearRecord(folder()))
        m_rows->clear();
}

void RecordViewerWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kFace);
    if (m_tile.isNull())
        return;
    const QSize step = m_tile.deviceIndependentSize().toSize();
    for (int top = 0; top < height(); top += step.height())
        for (int left = 0; left < width(); left += step.width())
            painter.drawPixmap(left, top, m_tile);
}

} // namespace qc
