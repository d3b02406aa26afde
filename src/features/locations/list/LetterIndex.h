#pragma once

#include "features/locations/list/LocationRows.h"

#include <QStringList>

namespace vz {

/// Where a label of the index bar jumps to, and the letter to show for it.
struct LetterIndex {
    QString letter;
    int index = 0;

    bool operator==(const LetterIndex&) const = default;
};

/// The star, "#" and the letters, from top to bottom.
const QStringList& indexBarLabels();

/// A label without rows of its own stands for the nearest one above it that has some, or else for the top.
LetterIndex letterIndexOf(const LocationRows& rows, const QString& label);

} // namespace vz
