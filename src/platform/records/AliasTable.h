#pragma once

#include "platform/records/RecordType.h"

#include <QHash>
#include <QStringList>

#include <initializer_list>

namespace vz {

/// The class aliases under which records are written and recognised.
class AliasTable {
public:
    struct Entry {
        QString alias;
        const RecordType& type;
    };

    AliasTable(std::initializer_list<Entry> entries = {});

    void add(const QString& alias, const RecordType& type);

    /// Null for an unknown alias.
    const RecordType* typeOf(const QString& alias) const { return m_types.value(alias); }
    /// The first alias given for the type; empty when it has none and is written as an anonymous object.
    QString aliasOf(const RecordType& type) const { return m_aliases.value(&type); }
    /// Every alias, in no order.
    QStringList aliases() const { return m_types.keys(); }

private:
    QHash<QString, const RecordType*> m_types;
    QHash<const RecordType*, QString> m_aliases;
};

} // namespace vz
