// Dialog1: what its options, boxes, lists and buttons do, and how it shows the editor's state.
#include "bells/ui/bell_settings_window.h"

#include "chrome/ui/live_announcement.h"
#include "chrome/ui/look.h"
#include "chrome/ui/plain_tip.h"

#include <QCheckBox>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace qc {

namespace {

constexpr const char* kSoundTitle = "声音提示";
constexpr const char* kSoundFilter =
    "声音文件 (*.wav *.mp3 *.ogg *.oga *.flac *.wma *.mid *.midi);;所有文件 (*)";

using RowList = BellSettingsEditor::RowList;

void setChecked(QCheckBox* box, bool checked) {
    const QSignalBlocker quiet(box);
    box->setChecked(checked);
}

// A screen reader says a row's check only when it is on: a row left out says so in its name.
void nameRow(QListWidgetItem* item) {
    const bool checked = item->checkState() == Qt::Checked;
    item->setData(Qt::AccessibleTextRole, checked ? item->text() : item->text() + QStringLiteral(" 未选中"));
}

} // namespace

QListWidget* BellSettingsWindow::listOf(RowList list) const {
    return list == RowList::Sound ? m_soundList : m_textList;
}

QCheckBox* BellSettingsWindow::simpleBox(BellKind kind) const {
    return kind == BellKind::Sound ? m_simpleSound : m_simpleText;
}

void BellSettingsWindow::connectList(RowList list) {
    QListWidget* widget = listOf(list);
    for (int row = 0; row < bellkeys::kDetailedRows; ++row) {
        auto* item = new QListWidgetItem(widget);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    }
    connect(widget, &QListWidget::itemChanged, this, [this, list, widget](QListWidgetItem* item) {
        const bool checked = item->checkState() == Qt::Checked;
        m_editor.setRowChecked(list, widget->row(item), checked);
        const QSignalBlocker quiet(widget);
        nameRow(item);
        // Space on a row changes its check, which a screen reader does not say.
        if (widget->hasFocus())
            announcementOf(this).announce(checked ? QStringLiteral("选中") : QStringLiteral("未选中"));
    });
    connect(widget, &QListWidget::currentRowChanged, this, [this, list](int row) {
        m_editor.selectRow(list, row < 0 ? std::nullopt : std::optional<int>(row));
    });
    // A click on a row's check box makes it the current row too, as a click anywhere on it does.
    connect(widget, &QListWidget::itemClicked, this, [this, list, widget](QListWidgetItem* item) {
        m_editor.clickRow(list, widget->row(item));
        renderRows(list);
    });
}

void BellSettingsWindow::render() {
    const BellMode mode = m_editor.mode();
    const BellKind kind = m_editor.kind();
    IsPanControl(mode);
    m_simpleFrame->setVisible(mode == BellMode::Simple);
    m_detailedFrame->setVisible(mode == BellMode::Detailed);
    ListMethod();
    m_simpleSound->setVisible(kind == BellKind::Sound);
    m_simpleText->setVisible(kind == BellKind::Text);
    m_hint->setText(kind == BellKind::Sound ? QStringLiteral("提示：双激右边文本框，选择一个声音文件")
                                            : QStringLiteral("提示：请在右边方框填入要提示的文字！"));
    for (BellKind each : {BellKind::Sound, BellKind::Text})
        setChecked(simpleBox(each), m_editor.simpleDefault(each));
    renderSimple();
    renderRows(RowList::Sound);
    renderRows(RowList::Text);
}

void BellSettingsWindow::renderSimple() {
    const auto& values = m_editor.simpleValues();
    for (std::size_t i = 0; i < values.size(); ++i) {
        QLineEdit* box = m_simpleBoxes[i];
        if (box->text() == qs(values[i]))
            continue;
        box->setText(qs(values[i]));
        // A sentence reads from its start; a path shows its file name at the end.
        if (m_editor.kind() == BellKind::Text)
            box->setCursorPosition(0);
    }
}

void BellSettingsWindow::renderRows(RowList list) {
    QListWidget* widget = listOf(list);
    const QSignalBlocker quiet(widget);
    const auto& rows = m_editor.rows(list);
    for (int row = 0; row < bellkeys::kDetailedRows; ++row) {
        QListWidgetItem* item = widget->item(row);
        item->setText(qs(rows[row].text()));
        item->setToolTip(plainTip(item->text()));
        item->setCheckState(rows[row].checked ? Qt::Checked : Qt::Unchecked);
        nameRow(item);
    }
    widget->setCurrentRow(m_editor.currentRow(list).value_or(-1));
    setChecked(list == RowList::Sound ? m_soundDefault : m_textDefault, m_editor.detailedDefault(list));
}

void BellSettingsWindow::IsPanControl(BellMode mode) {
    m_simpleStrip->setVisible(mode == BellMode::Simple);
    m_detailedStrip->setVisible(mode == BellMode::Detailed);
}

void BellSettingsWindow::ListMethod() {
    const bool sound = m_editor.kind() == BellKind::Sound;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_soundList, m_soundEntry, m_browse, m_soundDefault})
        widget->setVisible(sound);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_textList, m_textEntry, m_textDefault})
        widget->setVisible(!sound);
}

std::optional<std::string> BellSettingsWindow::chooseSoundFile() {
    return m_dialg.openFile(kSoundTitle, kSoundFilter, folder().root().string());
}

void BellSettingsWindow::browseSimple(QLineEdit* box) {
    const auto file = chooseSoundFile();
    const auto at = std::find(m_simpleBoxes.begin(), m_simpleBoxes.end(), box);
    if (!file || at == m_simpleBoxes.end())
        return;
    m_editor.editSimple(static_cast<std::size_t>(at - m_simpleBoxes.begin()), *file);
    renderSimple();
}

void BellSettingsWindow::browse() {
    const auto file = chooseSoundFile();
    if (!file)
        return;
    if (const auto message = m_editor.browseRow(*file)) {
        m_dialg.ask(*message, kSoundTitle, MessageIcon::Information, MessageButtons::Ok);
        renderRows(RowList::Sound);
    }
}

// Settings that could not be stored are told, and the window stays with them.
void BellSettingsWindow::confirm() {
    if (const auto trouble = m_editor.confirm()) {
        m_notifier.showNotice(*trouble, kNoticeTitle);
        return;
    }
    accept();
}

bool BellSettingsWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) // the title, a drag source
        return SkinnedWindow::eventFilter(watched, event);
    if (event->type() == QEvent::InputMethod)
        m_composing = !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty();
    if (event->type() == QEvent::FocusOut)
        m_composing = false;
    // Taking the focus mid-composition would commit the unfinished syllables into the box left.
    if (event->type() == QEvent::Enter && !m_composing)
        box->setFocus(Qt::MouseFocusReason);
    // F4 chooses the file as a double click does.
    const bool chooseKey =
        event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F4;
    if ((event->type() == QEvent::MouseButtonDblClick || chooseKey) && m_editor.kind() == BellKind::Sound) {
        browseSimple(box);
        return true;
    }
    return false;
}

} // namespace qc
