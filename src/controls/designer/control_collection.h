/*
 * Declares the record that describes one widget box entry, the entry class that answers Designer's
 * questions from that record, and the collection that Designer loads as a plugin and that holds
 * the entries.
 */
#pragma once
// The Qt Designer collection of the two controls: both in the widget box with their toolbox
// pictures, their properties editable there.
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

class QDesignerFormEditorInterface;

namespace qc {

// One control of the widget box.
struct DesignerControlInfo {
    QString className;
    QString includeFile;
    QString picture; // resource path of its toolbox picture
    QString toolTip;
    QSize size;
    // The maker also gets the form editor, so a control can report its edits to the form.
    QWidget* (*create)(QWidget* parent, QDesignerFormEditorInterface* core);
};

class DesignerControl : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    DesignerControl(DesignerControlInfo info, QObject* parent);

    QString name() const override { return m_info.className; }
    QString group() const override;
    QIcon icon() const override;
    QString toolTip() const override { return m_info.toolTip; }
    QString whatsThis() const override { return m_info.toolTip; }
    QString includeFile() const override { return m_info.includeFile; }
    // Neither control is a container, so Designer lets no control be dropped inside either one.
    bool isContainer() const override { return false; }
    QString domXml() const override;
    // Passes the stored core as it is, null until initialize has run; each maker must accept that.
    QWidget* createWidget(QWidget* parent) override { return m_info.create(parent, m_core); }
    bool isInitialized() const override { return m_core != nullptr; }
    void initialize(QDesignerFormEditorInterface* core) override { m_core = core; }

private:
    DesignerControlInfo m_info;
    // Set by initialize; isInitialized reports whether it is non-null.
    QDesignerFormEditorInterface* m_core = nullptr;
};

class ControlCollection : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
public:
    explicit ControlCollection(QObject* parent = nullptr);

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return m_controls; }

private:
    // The entries are children of the collection, so they are deleted with it.
    QList<QDesignerCustomWidgetInterface*> m_controls;
};

} // namespace qc
