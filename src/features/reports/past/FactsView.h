#pragma once

#include "features/reports/ReportRoutes.h"
#include "features/reports/past/PastFacts.h"
#include "ui/models/RowModel.h"
#include "ui/navigation/View.h"

namespace vz {

/// The model of a FactList.
class FactRows : public RowModel<Fact> {
public:
    FactRows()
        : RowModel{{"name", &Fact::name}, {"value", &Fact::value}, {"color", &Fact::color}, {"picture", &Fact::picture}}
    {}
};

/// A view of facts, whose pictures open on a screen of their own.
class FactsView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It is a base of views")
public:
    Q_INVOKABLE void viewPicture(const QString& path) { push(routes::viewOnlyImage({.path = path})); }
};

} // namespace vz
