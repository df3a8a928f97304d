#pragma once
// The hover look of a chooser: the label under the mouse turns grey and a hint text shows what it
// does; over the rest of the window every label is black and the window's description shows.
#include <QObject>
#include <QString>

#include <vector>

class QLabel;
class QWidget;

namespace qc {

class ClickLabel;

class HoverLook : public QObject {
    Q_OBJECT
public:
    // `window`'s background shows `description` in `hint`.
    HoverLook(QWidget* window, QLabel* hint, QString description);

    void add(ClickLabel* label, QString hint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void highlight(const ClickLabel* current, const QString& hint);

    QWidget* m_window;
    QLabel* m_hint;
    QString m_description;
    std::vector<ClickLabel*> m_labels;
};

} // namespace qc
