#pragma once

#include "features/inspection/services/FilterKind.h"
#include "model/inspection/Inspection.h"
#include "ui/models/RowModel.h"

#include <QSet>

#include <functional>
#include <optional>

namespace vz {

class SublocationSectionHash;

/// The choices that narrow the list of services and say where ratings are given. Each is a position in its labels, and
/// 0 is no choice. They take effect only through updateFilter().
class ServiceFilter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The services view owns it")
    Q_PROPERTY(vz::ListModel* choices READ choices CONSTANT)
    Q_PROPERTY(vz::ListModel* breadcrumbs READ breadcrumbs CONSTANT)
    /// Whether a chosen place keeps only the services that must be rated there.
    Q_PROPERTY(bool filterSSASelected READ isSSASelected WRITE setSSASelected NOTIFY ssaSelectedChanged)
    /// The list is empty only because the place's required services are the only ones kept.
    Q_PROPERTY(bool requiredOnlyHidesAll READ requiredOnlyHidesAll NOTIFY applied)
public:
    explicit ServiceFilter(Ref<Inspection> inspection);

    QStringList labels(FilterResultType type) const;
    int index(FilterResultType type) const { return m_indexes.value(type); }
    /// A sublocation, also the same one again, brings its own sections and no choice among them.
    void setIndex(FilterResultType type, int index);
    /// What the user picked in a row of `choices`.
    Q_INVOKABLE void choose(int row, int index);
    /// Takes the sublocation and section of a code, as far as the inspection offers them.
    void choosePlace(const SublocationSectionHash& place, bool withSection);
    Q_INVOKABLE void clearFilter();

    bool isSSASelected() const { return m_isSSASelected; }
    void setSSASelected(bool selected);

    /// Moves the inspection's current place to the choices and narrows its services. Commit pending entries first.
    void updateFilter();
    bool requiredOnlyHidesAll() const { return m_requiredOnlyHidesAll; }
    void updateBreadcrumbs();
    bool holdsBreadcrumb(int row) const { return m_breadcrumbs.holds(row); }
    FilterResultType breadcrumbType(int row) const { return m_breadcrumbs.at(row).type; }

    ListModel* choices() { return &m_choices; }
    ListModel* breadcrumbs() { return &m_breadcrumbs; }

    /// Set by every choice and by updateFilter(); only its owner clears it.
    bool filterChanged = false;

signals:
    void ssaSelectedChanged();
    void applied();

private:
    struct Breadcrumb {
        bool operator==(const Breadcrumb&) const = default;

        FilterResultType type;
        QString label;
    };

    bool isRequiredOnly() const;
    bool anyShownWithoutRequired() const;
    std::function<bool(const Ref<JobTemplateService>&)> serviceTest(bool onlyRequired) const;
    std::optional<QString> chosenLabel(FilterResultType type) const;
    QSet<QString> requiredServiceIDs() const;

    Ref<Inspection> m_inspection;
    List<Value> m_sections;
    QMap<FilterResultType, int> m_indexes;
    bool m_isSSASelected = false;
    bool m_requiredOnlyHidesAll = false;
    RowModel<FilterResultType> m_choices;
    RowModel<Breadcrumb> m_breadcrumbs{{"label", &Breadcrumb::label}, {"glyph", [](const Breadcrumb& crumb) {
                                                                           return FilterKind::of(crumb.type).glyph;
                                                                       }}};
};

} // namespace vz
