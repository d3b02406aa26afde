#pragma once

#include "model/TextOrder.h"
#include "ui/theme/Texts.h"

#include <QSet>

#include <functional>

/// The lists of texts that a report's filter offers. Their first entry restricts nothing.
namespace vz {

/// The text of `anyKey`, then the distinct texts that `field` gives for the records, in order.
template <typename Records, typename Field>
QStringList choicesOf(const QString& anyKey, const Records& records, Field field)
{
    QSet<QString> distinct;
    for (const auto& record : records)
        distinct.insert(std::invoke(field, *record));
    distinct.remove(QString());

    const auto texts = List<QString>::from(distinct);
    TextOrder().sortList(texts);
    texts.prepend(Texts::get(anyKey));
    return texts.toQList();
}

/// Null for the first entry.
inline QString chosen(const QStringList& choices, int index)
{
    return index > 0 ? choices.value(index) : QString();
}

inline bool admits(const QString& choice, const QString& text)
{
    return choice.isNull() || choice == text;
}

} // namespace vz
