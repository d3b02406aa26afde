/*
 * Shows the sublocations passed in the route's view data as a list of rows, each with a single
 * `text` worded by placeTextOf().
 */
#pragma once

#include "features/workorders/details/DetailRoutes.h"
#include "features/workorders/details/MessageFacts.h"
#include "ui/models/RowModel.h"
#include "ui/navigation/View.h"

namespace vz {

/// The places that a work order concerns.
class MessageSublocationsView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vz::ListModel* places READ places CONSTANT)
public:
    // Points into this view, so it is valid only while the view lives.
    ListModel* places() { return &m_places; }

protected:
    void initialize() override { m_places.follow(viewData(routes::messageSublocations)); }

private:
    RowModel<Ref<SubLocation>> m_places{{"text", placeTextOf}};
};

} // namespace vz
