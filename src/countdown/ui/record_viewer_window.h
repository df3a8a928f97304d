#pragma once
// TimeList: the record of computer use, one row per line of Record.dat as the companion wrote it,
// with "清除" to delete the record. The first lines show at once and the rest join as they are read
// aside; rows are decoded as they come into sight and all have one size, so a file of a million
// lines opens as fast as a short one. Opened modally by the timing window and unloaded when closed.
#include "chrome/ui/skinned_window.h"

#include <QPixmap>

class QListView;

namespace qc {

class RecordRows;

class RecordViewerWindow : public SkinnedWindow {
    Q_OBJECT
public:
    explicit RecordViewerWindow(const ProgramFolder& folder, QWidget* parent = nullptr);

protected:
    // Copies of the tile cover the whole window, row by row from the top left corner.
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowRecord();
    void clear();

    QPixmap m_tile;
    QListView* m_List1 = nullptr;
    RecordRows* m_rows = nullptr;
};

} // namespace qc
