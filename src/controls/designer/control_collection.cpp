/*
 * Builds the Qt Designer entries for the transparent panel and the hover button. Each
 * DesignerControl reads its name, header, picture and size from one info record, and makes its
 * widget through that record's maker, passing the form editor it was given at initialize. The
 * panel's maker also connects the panel's property reports to the form, so edits made inside the
 * panel are saved.
 */
#include "controls/designer/control_collection.h"

#include "controls/hover/hover_button.h"
#include "controls/opacity/transparent_panel.h"

#include <QIcon>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

namespace qc {

namespace {

// The panel tells of each property written; the form marks it as changed, so it is saved.
void markChanged(QDesignerFormEditorInterface* core, QWidget* control, const QString& property) {
    // The form is null for a widget outside a form, such as a widget box preview; core is null
    // when a widget is made before initialize.
    QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(control);
    if (!core || !form)
        return;
    if (auto* sheet = qt_extension<QDesignerPropertySheetExtension*>(core->extensionManager(), control)) {
        const int index = sheet->indexOf(property);
        // A property the sheet does not list is skipped, but the form is still marked dirty.
        if (index >= 0)
            sheet->setChanged(index, true);
    }
    form->setDirty(true);
}

QWidget* createPanel(QWidget* parent, QDesignerFormEditorInterface* core) {
    auto* panel = new TransparentPanel(parent);
    // The panel is the connection's context, so the connection ends when the panel is deleted.
    QObject::connect(panel, &TransparentPanel::PropertyChanged, panel,
                     [core, panel](const QString& property) { markChanged(core, panel, property); });
    return panel;
}

QWidget* createHoverButton(QWidget* parent, QDesignerFormEditorInterface*) {
    return new HoverButton(parent);
}

} // namespace

DesignerControl::DesignerControl(DesignerControlInfo info, QObject* parent)
    : QObject(parent), m_info(std::move(info)) {}

QString DesignerControl::group() const {
    return QStringLiteral("晴窗书院");
}

QIcon DesignerControl::icon() const {
    return QIcon(m_info.picture);
}

QString DesignerControl::domXml() const {
    // Each placed control starts named UserControl1 at the origin with its record's size; for the
    // hover button that is 235 by 157, its own size hint.
    return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"UserControl1\">"
                          "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>%2</width>"
                          "<height>%3</height></rect></property></widget></ui>")
        .arg(m_info.className)
        .arg(m_info.size.width())
        .arg(m_info.size.height());
}

ControlCollection::ControlCollection(QObject* parent) : QObject(parent) {
    m_controls = {
        new DesignerControl({QStringLiteral("qc::TransparentPanel"),
                             QStringLiteral("controls/opacity/transparent_panel.h"),
                             QStringLiteral(":/designer/opacity.bmp"), QStringLiteral("透明面板 (opacity)"),
                             QSize(187, 51), &createPanel},
                            this),
        new DesignerControl({QStringLiteral("qc::HoverButton"),
                             QStringLiteral("controls/hover/hover_button.h"),
                             QStringLiteral(":/designer/Quorlin1.bmp"), QStringLiteral("悬停按钮 (Quorlin1)"),
                             QSize(235, 157), &createHoverButton},
                            this),
    };
}

} // namespace qc
