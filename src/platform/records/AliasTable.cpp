#include "platform/records/AliasTable.h"

namespace vz {

AliasTable::AliasTable(std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries)
        add(entry.alias, entry.type);
}

void AliasTable::add(const QString& alias, const RecordType& type)
{
    m_types.insert(alias, &type);
    if (!m_aliases.contains(&type))
        m_aliases.insert(&type, alias);
}

} // namespace vz
