/*
 * Maps a label of the index bar to a row of the location list. firstPositions() notes where each
 * initial begins, and letterIndexOf() searches the bar upwards from the label until it meets one
 * with rows.
 */
#include "features/locations/list/LetterIndex.h"

#include "platform/Literals.h"
#include "platform/records/Conversions.h"
#include "ui/theme/IconText.h"

#include <QHash>

#include <cmath>

namespace vz {

namespace {

const QString numberLabel = u"#"_s;

/// The first position of each initial. The names that start with a digit or a blank lead the list and share one.
QHash<QString, int> firstPositions(const LocationRows& rows)
{
    QHash<QString, int> positions;
    if (!rows.empty() && rows.front().isHeader())
        positions.insert(IconText::favorite, 0);

    // While the key is "#", numeric initials leave it so; the first other initial replaces it.
    // Without headers, "3 Mile", "Acme", "Alpha" and "Bond" give # at 0, A at 1 and B at 3.
    QString key = numberLabel;
    for (int position = 0; position < int(rows.size()); ++position) {
        const LocationRow& row = rows[position];
        if (row.isHeader() || row.inFavoritesList)
            continue;
        if (const QString initial = row.name.left(1); key != numberLabel || std::isnan(numberOf(initial)))
            key = initial;
        if (!positions.contains(key))
            positions.insert(key, position);
    }
    return positions;
}

} // namespace

const QStringList& indexBarLabels()
{
    static const QStringList labels = [] {
        QStringList all{IconText::favorite, numberLabel};
        for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
            all.append(QChar(letter));
        return all;
    }();
    return labels;
}

LetterIndex letterIndexOf(const LocationRows& rows, const QString& label)
{
    const QHash<QString, int> positions = firstPositions(rows);
    const auto hasRows = [&](const QString& each) { return positions.contains(each); };
    const QStringList& labels = indexBarLabels();

    // Reverse iterators walk from the label towards the star. If only B and D have rows, C yields
    // the position of B.
    const auto nearest = std::find_if(std::find(labels.rbegin(), labels.rend(), label), labels.rend(), hasRows);
    if (nearest != labels.rend())
        return {*nearest, positions[*nearest]};
    // Nothing at or above the label has rows, so the top is taken: A then yields "B" and 0. An
    // empty list yields an empty letter.
    const auto firstLetter = std::ranges::find_if(labels, hasRows);
    return {firstLetter != labels.end() ? *firstLetter : QString(), 0};
}

} // namespace vz
