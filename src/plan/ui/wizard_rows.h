#pragma once
// The subject rows of the wizard's second page, built from one row template, four in view.
#include "plan/row_pager.h"

#include <QObject>
#include <QString>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace qc {

class GapCaption;
struct WizardRow;

class WizardRows : public QObject {
    Q_OBJECT
public:
    explicit WizardRows(QWidget* area);

    void build(int rows);
    void clear();
    int count() const { return static_cast<int>(m_rows.size()); }
    const RowPager& pager() const { return m_pager; }
    // Moves the rows in view one row down or up; false, changing nothing, at that end.
    bool step(bool down);

    // Shows the row's pass box as the wizard state has it.
    void showPasses(int row, const WizardRow& state);

signals:
    void nameEdited(int row, const QString& name);
    void chaptersChosen(int row, int chapters);
    void passesChosen(int row, int position);

private:
    struct Row {
        QLabel* caption;
        QLineEdit* name;
        GapCaption* chapterCaption;
        QComboBox* chapters;
        GapCaption* passCaption;
        QComboBox* passes;
        std::array<QWidget*, 6> all() const;
    };
    // Left edges in pixels of a row's name box and of its two captions with lists.
    struct Columns {
        int name = 0;
        int chapter = 0;
        int pass = 0;
    };
    Row makeRow(int number);
    void measure();
    void place();

    QWidget* m_area;
    std::vector<Row> m_rows;
    Columns m_columns;
    RowPager m_pager{0};
};

// Fills a drop-down list with "1" to `last`, nothing chosen.
void fillNumbers(QComboBox* box, long long last);

} // namespace qc
