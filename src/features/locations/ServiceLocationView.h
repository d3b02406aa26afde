#pragma once

#include "ui/navigation/View.h"

namespace vz {

class ServiceLocationListView;
class SplitViewNavigator;

/// The tablet's list of locations beside the detail of one. It navigates for both panes.
class ServiceLocationView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
public:
    void goBack() override;

protected:
    void initialize() override;
    void activate() override;

private:
    void showCurrentLocation();
    void selectCurrentLocation();
    SplitViewNavigator& svn() const;
    ServiceLocationListView* listPane() const;
};

} // namespace vz
