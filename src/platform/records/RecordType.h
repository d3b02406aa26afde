#pragma once

#include "platform/records/Value.h"

#include <QHash>

#include <vector>

namespace vz {

class Record;

/// Takes a field's value as the record holds it: see Field::show.
class FieldSink {
public:
    virtual void take(bool flag) = 0;
    virtual void take(int number) = 0;
    virtual void take(double number) = 0;
    /// A null text stands for an absent one.
    virtual void take(const QString& text) = 0;
    /// `holders` counts all the references to it, the field's own among them.
    virtual void take(const Record* record, long holders) = 0;
    virtual void take(const Ref<ValueList>& list) = 0;

protected:
    virtual ~FieldSink() = default;
};

/// One declared field of a record type, for code that works on records of any type.
struct Field {
    QString name;
    /// Null for a field that only takes what arrives and is never sent or stored.
    Value (*read)(const Record&) = nullptr;
    /// Goes through the setter, with its notification and its effect.
    void (*write)(Record&, const Value&) = nullptr;
    /// Puts a stored value back and does nothing else.
    void (*restore)(Record&, const Value&) = nullptr;
    /// Hands the value to the sink without the copy that read() makes, for a walk over many records. Null for the
    /// types that the sink does not take.
    void (*show)(const Record&, FieldSink&) = nullptr;
    /// A link does not keep its record alive.
    bool isLink = false;

    bool isStored() const { return read != nullptr; }
};

class RecordType {
public:
    using Factory = Ref<Record> (*)();

    RecordType(QString name, const RecordType* base, Factory factory, const std::vector<Field>& ownFields);

    const QString& name() const { return m_name; }
    bool inherits(const RecordType& other) const;
    Ref<Record> create() const { return m_factory(); }

    /// In the order declared, inherited ones first.
    const std::vector<Field>& fields() const { return m_fields; }
    const Field* field(QStringView name) const;

    /// The record that `value` holds if it is of this type, or one filled by name from the object that it holds.
    Ref<Record> recordOf(const Value& value) const;

private:
    Q_DISABLE_COPY_MOVE(RecordType)

    QString m_name;
    const RecordType* m_base;
    Factory m_factory;
    std::vector<Field> m_fields;
    QHash<QStringView, const Field*> m_fieldsByName;
};

} // namespace vz
