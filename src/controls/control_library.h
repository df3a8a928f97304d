#pragma once
// What a control library offers its host: controls made by class identifier, and the property
// store through which a host keeps a placed control. Header-only, so a library links nothing of
// the program.
#include <QMap>
#include <QString>
#include <QVariant>
#include <QtPlugin>

class QWidget;

namespace qc {

// The properties a host keeps of a placed control, by their stored names. A value equal to its
// default is not kept, so a control read back gets the default.
class PropertyStore {
public:
    QVariant read(const QString& name, const QVariant& fallback) const {
        return m_values.value(name, fallback);
    }
    void write(const QString& name, const QVariant& value, const QVariant& fallback) {
        if (value == fallback)
            m_values.remove(name);
        else
            m_values.insert(name, value);
    }
    bool contains(const QString& name) const { return m_values.contains(name); }
    QStringList names() const { return m_values.keys(); }

private:
    QMap<QString, QVariant> m_values;
};

// A control that its host can keep: placed for the first time, read from and written to a store.
class PersistentControl {
public:
    virtual ~PersistentControl() = default;
    virtual void InitProperties() = 0;
    virtual void ReadProperties(const PropertyStore& store) = 0;
    virtual void WriteProperties(PropertyStore& store) const = 0;
};

// The root object of a control library: hands out a control of one of the classes its metadata
// lists, or nothing for a class it does not have.
class ControlLibrary {
public:
    virtual ~ControlLibrary() = default;
    virtual QWidget* createControl(const QString& classId, QWidget* parent) = 0;
};

} // namespace qc

#define QC_CONTROL_LIBRARY_IID "qingchuang.ControlLibrary/1.0"
Q_DECLARE_INTERFACE(qc::ControlLibrary, QC_CONTROL_LIBRARY_IID)
Q_DECLARE_INTERFACE(qc::PersistentControl, "qingchuang.PersistentControl/1.0")
