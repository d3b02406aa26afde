#pragma once

#include "platform/records/List.h"

#include <QByteArray>
#include <QCollator>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace vz {

/// The alphabetical order of the user's locale. Case counts, and digits are not read as numbers.
class TextOrder {
public:
    /// A text's place in the order, made once for a sort that meets each text many times.
    class Key {
    public:
        /// Negative when this comes first, and 0 for a tie; as TextOrder::compare() orders the texts.
        int compare(const Key& other) const
        {
            if (m_plain.isEmpty() || other.m_plain.isEmpty())
                return compareUnplain(other);
            const qsizetype common = std::min(m_plain.size(), other.m_plain.size());
            const int order = std::memcmp(m_plain.constData(), other.m_plain.constData(), size_t(common));
            return order != 0 ? order : int(m_plain.size() > common) - int(other.m_plain.size() > common);
        }

    private:
        int compareUnplain(const Key& other) const;

        friend class TextOrder;
        Key(const TextOrder& order, QString text) : m_order(&order), m_text(std::move(text)) {}

        const TextOrder* m_order;
        QString m_text;
        QByteArray m_plain; ///< The ranks of its characters, for a text of plain characters alone.
        std::optional<QCollatorSortKey> m_sortKey;
    };

    TextOrder();

    /// Negative when `a` comes first, and 0 for a tie.
    int compare(const QString& a, const QString& b) const { return m_collator.compare(a, b); }
    /// Compares as compare() does, and far faster where each text is compared many times. The collator's keys take
    /// long to make, so in the languages of the bundles a text of plain characters (printable ASCII but capitals) has
    /// a key of its own, which orders as the collator does.
    Key keyOf(const QString& text) const;

    void sortList(const List<QString>& texts) const { texts.sort(std::cref(m_collator)); }

    template <typename R>
    void sortListByName(const RefList<R>& records) const
    {
        records.sort([this](const Ref<R>& a, const Ref<R>& b) { return m_collator(a->name(), b->name()); });
    }

private:
    static constexpr char16_t firstPlain = u' ';
    static constexpr char16_t lastPlain = u'~';

    /// Ranks the plain characters by the collator, if each of them outweighs all that follow it in a text: then a
    /// text of them alone is ordered by its first difference, and a text before every longer one that it begins.
    void rankPlainCharacters() const;

    QCollator m_collator;
    /// Counted from 1, and 0 for a character that is not plain. Unranked until the first key is made.
    mutable std::array<char, lastPlain - firstPlain + 1> m_ranks{};
    mutable bool m_isRanked = false;
};

} // namespace vz
