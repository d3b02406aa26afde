#pragma once

#include "features/locations/list/LocationFetch.h"
#include "features/locations/list/LocationList.h"
#include "ui/navigation/View.h"

namespace vz {

class InspectionsTab;

/// The downloaded locations, which it keeps fresh, and on a second tab the inspections that are still on the device.
class ServiceLocationListView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vz::LocationList* serviceLocations READ serviceLocations CONSTANT)
    Q_PROPERTY(Mode mode MEMBER m_mode NOTIFY modeChanged)
    Q_PROPERTY(bool isFetchingSLs READ isFetchingSLs NOTIFY isFetchingSLsChanged)
    Q_PROPERTY(bool isHomeView READ isHomeView CONSTANT)
    /// Not at home, nor on an upright tablet, where the list slides in over the page and leaves with the back key.
    Q_PROPERTY(bool showsBackButton READ showsBackButton NOTIFY showsBackButtonChanged)
public:
    enum class Mode { Download, Search, Inspections };
    Q_ENUM(Mode)

    LocationList* serviceLocations() { return &m_serviceLocations; }
    bool isFetchingSLs() const { return m_fetch.isRunning(); }
    static bool isHomeView();
    bool showsBackButton() const;

    /// Reads the list from the store again, however old that is.
    void reloadLocations();
    /// Highlights the current location, on a tablet.
    void selectCurrentSL();

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void pick(int index);
    Q_INVOKABLE void showLocations();
    Q_INVOKABLE void showInspections();
    Q_INVOKABLE void startSearch();
    Q_INVOKABLE void endSearch();
    /// For when the search bar loses the focus.
    Q_INVOKABLE void endEmptySearch();
    Q_INVOKABLE void logOut();

    void goBack() override;
    void handleBackKey() override;

signals:
    void modeChanged();
    void isFetchingSLsChanged();
    void showsBackButtonChanged();

protected:
    void classBegin() override;
    void initialize() override;
    void activate() override;
    void deactivate() override;
    void remove() override;

private:
    RefList<ServiceLocationListBase> showStoredLocations();
    void showListed(const LocationRows& rows);
    void rereadCurrentLocation();
    void reportFailedFetch();
    void setMode(Mode mode);

    LocationList m_serviceLocations;
    LocationFetch m_fetch;
    QString m_personID;
    /// What was read as the QML was made, until the first activation takes it.
    RefList<ServiceLocationListBase> m_readAtCreation = nullptr;
    Mode m_mode = Mode::Download;
};

} // namespace vz
