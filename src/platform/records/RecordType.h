#pragma once

#include "platform/records/Value.h"

#include <QHash>

#include <vector>

namespace vz {

class Record;

/// What a walk over many records finds of a field in the record itself, without the copy that Field::read makes.
enum class FieldKind : quint8 {
    Other,   ///< Reached only through read().
    Flag,    ///< A bool at Field::member.
    Integer, ///< An int there.
    Number,  ///< A double there.
    Text,    ///< A QString there; a null one stands for an absent text.
    Record,  ///< A record or none, given by Field::heldRecord.
    Link,    ///< A link back to a record, or none, given by Field::linked.
    List,    ///< A list, whose body (null for an absent list) is the Ref<ValueList> at Field::member.
};

/// A field's record, and all the references to it, the field's own among them.
struct HeldRecord {
    const Record* record;
    long holders;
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
    FieldKind kind = FieldKind::Other;
    /// Where the value of a Flag, Integer, Number, Text or List lies in `record`. That is the same distance from the
    /// record's own address in every record that has the field, so a walk may find it once for each type.
    const void* (*member)(const Record& record) = nullptr;
    /// The record of a Record field.
    HeldRecord (*heldRecord)(const Record&) = nullptr;
    /// The record of a Link field while it lives, which the link does not ensure.
    Ref<const Record> (*linked)(const Record&) = nullptr;
    /// For a Record field: gives `target` the very record that `source` holds, or none.
    void (*share)(Record& target, const Record& source) = nullptr;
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
