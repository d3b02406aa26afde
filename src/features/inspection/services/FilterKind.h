#pragma once

#include "model/inspection/FilterResultType.h"

#include <QString>

namespace vz {

/// How the filter, its breadcrumbs and the search present one kind of choice.
struct FilterKind {
    static const FilterKind& of(FilterResultType type);

    QString title() const;

    /// The object name of its control in the filter.
    QString name;
    QString titleKey;
    QString glyph;
    QString searchGlyph = glyph;
};

} // namespace vz
