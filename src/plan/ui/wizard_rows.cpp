#include "plan/ui/wizard_rows.h"

#include "chrome/ui/look.h"
#include "plan/plan_wizard.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace qc {

namespace {
constexpr int kGapPixels = 44; // room for a drop-down list of up to three digits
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
    int gapLeft() const { return x() + fontMetrics().horizontalAdvance(m_before); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect line = contentsRect();
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, m_before);
        const int afterLeft = fontMetrics().horizontalAdvance(m_before) + kGapPixels + 4;
        painter.drawText(line.adjusted(afterLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_after);
    }

private:
    QString m_before;
    QString m_after;
};

namespace {

constexpr int kRowStep = 450;
constexpr int kBoxTop = 300;
constexpr int kBoxHeight = 300;
constexpr int kCaptionHeight = 180; // a caption 60 twips below its boxes is centred on them
constexpr int kNameLength = 50;     // keeps a record far below the 255 bytes a setting holds

struct Template {
    int captionLeft = 45, captionWidth = 1140;
    int nameLeft = 1185, nameWidth = 870;
    int chapterLeft = 2115, chapterWidth = 1800;
    int passLeft = 3975, passWidth = 1260;
};
constexpr Template kTemplate;

int boxTop(int number) {
    return kBoxTop + kRowStep * (number - 1);
}

int captionTop(int number) {
    return number == 1 ? 360 : 350 + kRowStep * (number - 1);
}

void putIntoGap(const GapCaption* caption, QComboBox* box, int topTwips) {
    box->setGeometry(caption->gapLeft() + 2, tw(topTwips), kGapPixels, tw(kBoxHeight));
}

void moveTo(QWidget* widget, int leftTwips, int topTwips) {
    widget->move(tw(leftTwips), tw(topTwips));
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
    Row row{};
    row.caption = new QLabel(QStringLiteral("%1. 科目名称：").arg(number), m_area);
    row.caption->resize(tw(kTemplate.captionWidth), tw(kCaptionHeight));
    named(row.caption, "Label");
    row.name = new QLineEdit(m_area);
    row.name->setMaxLength(kNameLength);
    row.name->resize(tw(kTemplate.nameWidth), tw(kBoxHeight));
    named(row.name, "Text2");
    row.chapterCaption = new GapCaption(QStringLiteral("共          章（单元）"), m_area);
    row.chapterCaption->resize(tw(kTemplate.chapterWidth), tw(kCaptionHeight));
    named(row.chapterCaption, "Label6");
    row.chapters = new QComboBox(m_area);
    named(row.chapters, "Combo1");
    row.passCaption = new GapCaption(QStringLiteral("复习         遍"), m_area);
    row.passCaption->resize(tw(kTemplate.passWidth), tw(kCaptionHeight));
    named(row.passCaption, "Label3");
    row.passes = new QComboBox(m_area);
    named(row.passes, "Combo2");
    fillNumbers(row.chapters, kMaxWizardChapters);
    fillNumbers(row.passes, kMaxWizardChapters);

    connect(row.name, &QLineEdit::textChanged, this,
            [this, number](const QString& text) { emit nameEdited(number, text); });
    connect(row.chapters, &QComboBox::activated, this, [this, number, box = row.chapters](int index) {
        emit chaptersChosen(number, box->itemText(index).toInt());
    });
    connect(row.passes, &QComboBox::activated, this,
            [this, number](int index) { emit passesChosen(number, index); });
    return row;
}

void WizardRows::build(int rows) {
    clear();
    for (int number = 1; number <= rows; ++number)
        m_rows.push_back(makeRow(number));
    m_window = RowWindow(rows);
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
    m_window = RowWindow(0);
}

// Rows above the window are hidden; rows below it lie under the bottom edge of the area.
void WizardRows::place() {
    const int shift = kRowStep * (m_window.first() - 1);
    for (int number = 1; number <= count(); ++number) {
        const Row& row = m_rows[static_cast<std::size_t>(number - 1)];
        moveTo(row.caption, kTemplate.captionLeft, captionTop(number) - shift);
        moveTo(row.name, kTemplate.nameLeft, boxTop(number) - shift);
        moveTo(row.chapterCaption, kTemplate.chapterLeft, captionTop(number) - shift);
        moveTo(row.passCaption, kTemplate.passLeft, captionTop(number) - shift);
        putIntoGap(row.chapterCaption, row.chapters, boxTop(number) - shift);
        putIntoGap(row.passCaption, row.passes, boxTop(number) - shift);
        for (QWidget* widget : row.all())
            widget->setVisible(number >= m_window.first());
    }
}

bool WizardRows::step(bool down) {
    if (!(down ? m_window.stepDown() : m_window.stepUp()))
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
