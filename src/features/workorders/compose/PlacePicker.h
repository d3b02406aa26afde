#pragma once

#include "features/workorders/compose/Places.h"
#include "ui/models/RowModel.h"

#include <QQuickItem>

namespace vz {

/// The places of a new work order: a button that opens the sublocations and their sections, and what was chosen there.
class PlacePicker : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(PlacePickerBase)
    /// The sublocations, and the sections of the one that is expanded.
    Q_PROPERTY(vz::ListModel* rows READ rows CONSTANT)
    Q_PROPERTY(vz::ListModel* chosen READ chosen CONSTANT)
public:
    explicit PlacePicker(QQuickItem* parent = nullptr);

    /// Begins with no place chosen.
    void setSublocations(const RefList<SubLocation>& sublocations);
    /// Adds a place to the chosen ones, if the location has it.
    void choose(const QString& sublocationID, const QString& sectionID);
    QStringList chosenIDs() const;

    ListModel* rows() { return &m_rows; }
    ListModel* chosen() { return &m_chosen; }

    Q_INVOKABLE void toggle(int row);
    Q_INVOKABLE void toggleExpanded(int row);
    /// Collapses the list and reads the chosen places from the flags.
    Q_INVOKABLE void takeChoice();

private:
    void expandOnly(const Ref<Type>& expanded);

    RefList<SubLocation> m_sublocations;
    RowModel<Ref<Type>> m_rows;
    RowModel<Place> m_chosen;
};

} // namespace vz
