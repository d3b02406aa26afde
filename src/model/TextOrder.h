#pragma once

#include "platform/records/List.h"

#include <QCollator>

namespace vz {

/// The alphabetical order of the user's locale. Case counts, and digits are not read as numbers.
class TextOrder {
public:
    TextOrder();

    /// Negative when `a` comes first, and 0 for a tie.
    int compare(const QString& a, const QString& b) const { return m_collator.compare(a, b); }
    /// Compares as compare() does, and far faster where each text is compared many times.
    QCollatorSortKey keyOf(const QString& text) const { return m_collator.sortKey(text); }

    void sortList(const List<QString>& texts) const { texts.sort(std::cref(m_collator)); }

    template <typename R>
    void sortListByName(const RefList<R>& records) const
    {
        records.sort([this](const Ref<R>& a, const Ref<R>& b) { return m_collator(a->name(), b->name()); });
    }

private:
    QCollator m_collator;
};

} // namespace vz
