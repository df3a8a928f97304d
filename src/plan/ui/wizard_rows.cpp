#include "plan/ui/wizard_rows.h"

#include "chrome/ui/look.h"
#include "chrome/ui/pick_list.h"
#include "plan/plan_wizard.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace qc {

namespace {
constexpr int kGapMargin = 1; // pixels between a caption's words and the drop-down list in its gap
} // namespace

// A caption such as "共          章（单元）" with a drop-down list in the place of its blanks: the
// words are drawn apart by the width of the list, whatever the width of a blank in the face.
class GapCaption : public QLabel {
public:
    GapCaption(const QString& text, QWidget* parent) : QLabel(text, parent) {
        const qsizetype blanks = text.indexOf(u' ');
        m_before = text.left(blanks);
        m_after = text.mid(blanks).trimmed();
    }
    // As wide as both words with a list of `gap` pixels between them.
    void setGap(int gap) {
        m_gap = gap;
        resize(afterLeft() + fontMetrics().horizontalAdvance(m_after) + 1, height());
    }
    int gapLeft() const { return x() + fontMetrics().horizontalAdvance(m_before) + kGapMargin; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect line = contentsRect();
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, m_before);
        painter.drawText(line.adjusted(afterLeft(), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_after);
    }

private:
    int afterLeft() const { return fontMetrics().horizontalAdvance(m_before) + m_gap + 2 * kGapMargin; }

    QString m_before;
    QString m_after;
    int m_gap = 0;
};

namespace {

constexpr int kRowStep = 450;
constexpr int kBoxTop = 300;
constexpr int kBoxHeight = 300;
constexpr int kCaptionHeight = 180; // a caption 60 twips below its boxes is centred on them
constexpr int kNameLength = 50;     // keeps a record far below the 255 bytes a setting holds
constexpr int kLeft = 3;            // pixels: the first caption's left edge in the subject area
constexpr int kSpacing = 3;         // pixels between the pieces of a row

int boxTop(int number) {
    return kBoxTop + kRowStep * (number - 1);
}

int captionTop(int number) {
    return number == 1 ? 360 : 350 + kRowStep * (number - 1);
}

// Narrow enough to leave the row's captions room, wide enough for the longest of its numbers.
int numberBoxWidth(const QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.rect = QRect(0, 0, 100, tw(kBoxHeight));
    const QRect field =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
    return option.rect.width() - field.width() + widest + 4; // the style keeps a pixel each side
}

void moveTo(QWidget* widget, int left, int topTwips) {
    widget->move(left, tw(topTwips));
}

} // namespace

void fillNumbers(QComboBox* box, long long last) {
    QStringList items;
    for (long long i = 1; i <= last; ++i)
        items << QString::number(i);
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
}

std::array<QWidget*, 6> WizardRows::Row::all() const {
    return {caption, name, chapterCaption, chapters, passCaption, passes};
}

WizardRows::WizardRows(QWidget* area) : QObject(area), m_area(area) {}

WizardRows::Row WizardRows::makeRow(int number) {
    auto named = [number](QWidget* widget, const char* name) {
        widget->setObjectName(QStringLiteral("%1_%2").arg(QString::fromUtf8(name)).arg(number));
    };
    // Every row's boxes sit under one frame caption: each is named by its row and its field.
    auto spoken = [number](QWidget* box, const char* field) {
        box->setAccessibleName(QStringLiteral("第 %1 科 %2").arg(number).arg(QString::fromUtf8(field)));
    };
    Row row{};
    row.caption = new QLabel(QStringLiteral("%1. 科目名称：").arg(number), m_area);
    row.caption->resize(row.caption->fontMetrics().horizontalAdvance(row.caption->text()),
                        tw(kCaptionHeight));
    named(row.caption, "Label");
    row.name = new QLineEdit(m_area);
    row.name->setMaxLength(kNameLength);
    row.name->resize(0, tw(kBoxHeight));
    named(row.name, "Text2");
    row.chapterCaption = new GapCaption(QStringLiteral("共          章（单元）"), m_area);
    row.chapterCaption->resize(0, tw(kCaptionHeight));
    named(row.chapterCaption, "Label6");
    row.chapters = new QComboBox(m_area);
    named(row.chapters, "Combo1");
    row.passCaption = new GapCaption(QStringLiteral("复习         遍"), m_area);
    row.passCaption->resize(0, tw(kCaptionHeight));
    named(row.passCaption, "Label3");
    row.passes = new QComboBox(m_area);
    named(row.passes, "Combo2");
    spoken(row.name, "名称");
    spoken(row.chapters, "章数");
    spoken(row.passes, "复习遍数");
    fillNumbers(row.chapters, kMaxWizardChapters);
    fillNumbers(row.passes, kMaxWizardChapters);
    speakPicks(row.chapters);
    speakPicks(row.passes);
    const int gap = numberBoxWidth(row.chapters);
    for (GapCaption* caption : {row.chapterCaption, row.passCaption})
        caption->setGap(gap);
    for (QComboBox* box : {row.chapters, row.passes})
        box->resize(gap, tw(kBoxHeight));

    connect(row.name, &QLineEdit::textChanged, this,
            [this, number](const QString& text) { emit nameEdited(number, text); });
    // The lists hold "1", "2", ... in order: a position is its number less one.
    connect(row.chapters, &QComboBox::activated, this,
            [this, number](int index) { emit chaptersChosen(number, index + 1); });
    connect(row.passes, &QComboBox::activated, this,
            [this, number](int index) { emit passesChosen(number, index); });
    return row;
}

void WizardRows::build(int rows) {
    clear();
    for (int number = 1; number <= rows; ++number)
        m_rows.push_back(makeRow(number));
    m_pager = RowPager(rows);
    measure();
    place();
}

void WizardRows::clear() {
    // Later, not now: a row's own handler may be the one that asked for this.
    for (const Row& row : m_rows) {
        for (QWidget* widget : row.all()) {
            widget->hide();
            widget->deleteLater();
        }
    }
    m_rows.clear();
    m_pager = RowPager(0);
}

// The name box takes what the captions leave of the area's width; every row is cut from one pattern,
// so the columns line up under the widest row caption.
void WizardRows::measure() {
    if (m_rows.empty())
        return;
    int captionWidth = 0;
    for (const Row& row : m_rows)
        captionWidth = std::max(captionWidth, row.caption->width());
    const Row& any = m_rows.front();
    const int right = m_area->contentsRect().right() - kSpacing;
    m_columns.name = kLeft + captionWidth;
    m_columns.pass = right - any.passCaption->width();
    m_columns.chapter = m_columns.pass - kSpacing - any.chapterCaption->width();
    for (const Row& row : m_rows)
        row.name->resize(m_columns.chapter - kSpacing - m_columns.name, row.name->height());
}

// Rows above the window are hidden; rows below it lie under the bottom edge of the area.
void WizardRows::place() {
    const int shift = kRowStep * (m_pager.first() - 1);
    for (int number = 1; number <= count(); ++number) {
        const Row& row = m_rows[static_cast<std::size_t>(number - 1)];
        moveTo(row.caption, kLeft, captionTop(number) - shift);
        moveTo(row.name, m_columns.name, boxTop(number) - shift);
        moveTo(row.chapterCaption, m_columns.chapter, captionTop(number) - shift);
        moveTo(row.passCaption, m_columns.pass, captionTop(number) - shift);
        moveTo(row.chapters, row.chapterCaption->gapLeft(), boxTop(number) - shift);
        moveTo(row.passes, row.passCaption->gapLeft(), boxTop(number) - shift);
        for (QWidget* widget : row.all())
            widget->setVisible(number >= m_pager.first());
    }
}

bool WizardRows::step(bool down) {
    if (!(down ? m_pager.stepDown() : m_pager.stepUp()))
        return false;
    place();
    return true;
}

void WizardRows::showPasses(int number, const WizardRow& state) {
    QComboBox* box = m_rows.at(static_cast<std::size_t>(number - 1)).passes;
    if (box->count() != state.passItems)
        fillNumbers(box, state.passItems);
    box->setCurrentIndex(static_cast<int>(state.passes) - 1);
    box->setEnabled(state.passEnabled);
}

} // namespace qc
