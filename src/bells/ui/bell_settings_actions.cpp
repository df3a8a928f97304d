// Dialog1: what its options, boxes, lists and buttons do.
#include "bells/ui/bell_settings_window.h"

#include "bells/ui/row_labels.h"
#include "chrome/ui/look.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace qc {

namespace {

constexpr const char* kSoundTitle = "声音提示";
constexpr const char* kSoundFilter =
    "声音文件 (*.wav *.mp3 *.ogg *.oga *.flac *.wma *.mid *.midi);;所有文件 (*)";

using rowlabels::RowList;

// A row shows its label and its value; the label is kept with it to find the value again.
void setRow(QListWidgetItem* item, const std::string& label, const QString& value) {
    item->setText(qs(label) + value);
    item->setToolTip(item->text());
    item->setData(Qt::UserRole, qs(label));
}

std::string rowValue(const QListWidgetItem* item) {
    return rowlabels::rowValue(str(item->text()), str(item->data(Qt::UserRole).toString()));
}

bool isChecked(const QListWidgetItem* item) {
    return item->checkState() == Qt::Checked;
}

} // namespace

BellKind BellSettingsWindow::kind() const {
    return m_soundKind->isChecked() ? BellKind::Sound : BellKind::Text;
}

BellMode BellSettingsWindow::mode() const {
    return m_simpleFrame->isHidden() ? BellMode::Detailed : BellMode::Simple;
}

QCheckBox* BellSettingsWindow::simpleBox(BellKind kind) const {
    return kind == BellKind::Sound ? m_simpleSound : m_simpleText;
}

void BellSettingsWindow::InitSet(BellKind kind) {
    const auto values = simpleDefaults(folder(), kind);
    for (std::size_t i = 0; i < values.size(); ++i) {
        m_simpleBoxes[i]->setText(qs(values[i]));
        // A sentence reads from its start; a path shows its file name at the end.
        if (kind == BellKind::Text)
            m_simpleBoxes[i]->setCursorPosition(0);
    }
}

void BellSettingsWindow::fillRows(QListWidget* list, Qt::CheckState state, std::string (*label)(int),
                                  const std::function<std::string(int)>& value) {
    list->clear();
    for (int row = 0; row < bellkeys::kDetailedRows; ++row) {
        auto* item = new QListWidgetItem(list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(state);
        setRow(item, label(row), qs(value(row)));
    }
    list->scrollToTop();
}

void BellSettingsWindow::initList(QListWidget* list) {
    fillRows(list, Qt::Unchecked, rowlabels::plainLabel, [](int) { return std::string(); });
}

void BellSettingsWindow::IsPanControl(BellMode mode) {
    m_simpleStrip->setVisible(mode == BellMode::Simple);
    m_detailedStrip->setVisible(mode == BellMode::Detailed);
}

void BellSettingsWindow::ListMethod() {
    const bool sound = kind() == BellKind::Sound;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_soundList, m_soundEntry, m_browse, m_soundDefault})
        widget->setVisible(sound);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_textList, m_textEntry, m_textDefault})
        widget->setVisible(!sound);
}

std::string BellSettingsWindow::ISList(int row, bool checked) const {
    return rowlabels::browseLabel(row, checked);
}

std::array<std::string, bellkeys::kDetailedRows> BellSettingsWindow::BellKeTang() const {
    const QListWidget* list = kind() == BellKind::Sound ? m_soundList : m_textList;
    std::array<std::string, bellkeys::kDetailedRows> rows;
    for (int row = 0; row < bellkeys::kDetailedRows; ++row) {
        const QListWidgetItem* item = list->item(row);
        rows[row] = isChecked(item) ? rowValue(item) : uncheckedRowValue(folder(), kind(), row);
    }
    return rows;
}

void BellSettingsWindow::chooseMode(BellMode mode) {
    IsPanControl(mode);
    m_simpleFrame->setVisible(mode == BellMode::Simple);
    m_detailedFrame->setVisible(mode == BellMode::Detailed);
    if (mode == BellMode::Detailed)
        ListMethod();
}

void BellSettingsWindow::chooseKind() {
    ListMethod();
    const BellKind chosen = kind();
    m_simpleSound->setVisible(chosen == BellKind::Sound);
    m_simpleText->setVisible(chosen == BellKind::Text);
    m_hint->setText(chosen == BellKind::Sound ? QStringLiteral("提示：双激右边文本框，选择一个声音文件")
                                              : QStringLiteral("提示：请在右边方框填入要提示的文字！"));
    simpleDefault(chosen, simpleBox(chosen)->isChecked());
}

void BellSettingsWindow::simpleDefault(BellKind kind, bool checked) {
    if (checked) {
        InitSet(kind);
        return;
    }
    for (QLineEdit* box : m_simpleBoxes)
        box->clear();
}

std::optional<std::string> BellSettingsWindow::chooseSoundFile() {
    return m_dialg.openFile(kSoundTitle, kSoundFilter, folder().root().string());
}

void BellSettingsWindow::browseSimple(QLineEdit* box) {
    if (const auto file = chooseSoundFile())
        box->setText(qs(*file));
}

// A click on a row's check box makes it the current row too, as a click anywhere on it does.
void BellSettingsWindow::soundRowClicked(QListWidgetItem* item) {
    m_soundList->setCurrentItem(item);
    setRow(item, rowlabels::clickLabel(RowList::Sound, m_soundList->row(item)), m_soundEntry->text());
}

void BellSettingsWindow::textRowClicked(QListWidgetItem* item) {
    m_textList->setCurrentItem(item);
    if (isChecked(item) && !m_textDefault->isChecked())
        setRow(item, rowlabels::clickLabel(RowList::Text, m_textList->row(item)), m_textEntry->text());
}

void BellSettingsWindow::typed(QListWidget* list, const QString& text) {
    QListWidgetItem* item = list->currentItem();
    if (item && isChecked(item))
        setRow(item, rowlabels::typingLabel(list->row(item)), text);
}

void BellSettingsWindow::browse() {
    const auto file = chooseSoundFile();
    QListWidgetItem* item = m_soundList->currentItem();
    if (!file || !item)
        return;
    const std::string label = ISList(m_soundList->row(item), isChecked(item));
    m_dialg.ask(label + *file, kSoundTitle, MessageIcon::Information, MessageButtons::Ok);
    setRow(item, label, qs(*file));
}

void BellSettingsWindow::soundDefaults(bool checked) {
    if (checked)
        fillRows(m_soundList, Qt::Checked, rowlabels::plainLabel,
                 [this](int row) { return defaultSoundPath(folder(), row); });
    else
        initList(m_soundList);
}

void BellSettingsWindow::textDefaults(bool checked) {
    if (checked)
        fillRows(m_textList, Qt::Checked, rowlabels::typingLabel, detailedBoxText);
    else
        initList(m_textList);
}

void BellSettingsWindow::confirm() {
    BellSettings settings;
    settings.mode = mode();
    settings.kind = kind();
    for (std::size_t i = 0; i < m_simpleBoxes.size(); ++i)
        settings.simple[i] = str(m_simpleBoxes[i]->text());
    if (settings.mode == BellMode::Detailed)
        settings.rows = BellKeTang();
    saveBellSettings(folder(), settings);
    accept();
}

bool BellSettingsWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) // the title, a drag source
        return SkinnedWindow::eventFilter(watched, event);
    if (event->type() == QEvent::Enter)
        box->setFocus(Qt::MouseFocusReason);
    if (event->type() == QEvent::MouseButtonDblClick && kind() == BellKind::Sound) {
        browseSimple(box);
        return true;
    }
    return false;
}

} // namespace qc
