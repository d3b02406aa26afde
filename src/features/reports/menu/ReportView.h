/*
 * Gives QML the report menu with its settings, places and tile layout. The three report openers
 * share fetch() and differ in the function that builds their request; the server's answer or the
 * stored copy then ends in show(). The past inspections wait for the settings save instead of a
 * remote call.
 */
#pragma once

#include "features/reports/menu/ReportPlaceForm.h"
#include "features/reports/menu/ReportRequests.h"
#include "features/reports/menu/ReportSettingsForm.h"
#include "model/ServerContract.h"
#include "platform/remoting/RemoteObject.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/navigation/View.h"

namespace vz {

struct BarcodeScannedEvent;

/// The report menu of the current service location. A report that the server does not deliver comes from the store.
class ReportView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vz::ReportSettingsForm* settings READ settings CONSTANT)
    Q_PROPERTY(vz::ReportPlaceForm* places READ places CONSTANT)
    Q_PROPERTY(QString locationName READ locationName CONSTANT)
    Q_PROPERTY(bool offersAverageScores READ offersAverageScores CONSTANT)
    Q_PROPERTY(bool offersTimeTracking READ offersTimeTracking CONSTANT)
    Q_PROPERTY(int tileColumns READ tileColumns CONSTANT)
    Q_PROPERTY(QSizeF tileSize READ tileSize CONSTANT)
public:
    Q_INVOKABLE void openPastInspections();
    Q_INVOKABLE void openAverageScores() { fetch(averageScoresRequest); }
    Q_INVOKABLE void openTimeTracking() { fetch(timeTrackingRequest); }
    Q_INVOKABLE void openTopTen() { fetch(topTenRequest); }
    Q_INVOKABLE void scanPlace();

    ReportSettingsForm* settings() { return &m_settings; }
    ReportPlaceForm* places() { return &m_places; }
    QString locationName() const;
    bool offersAverageScores() const;
    bool offersTimeTracking() const;
    int tileColumns() const;
    QSizeF tileSize() const;

protected:
    void initialize() override;
    void deactivate() override;

private:
    // A plain function pointer cannot capture anything, so a request builder gets the user,
    // location, place and settings through the query.
    void fetch(ReportRequest (*requestFor)(const ReportQuery&));
    void show(const ReportRequest::Outcome& outcome, const QString& otherwiseKey);
    void fillPlace(const BarcodeScannedEvent& scan);

    RemoteObject m_downloadRO{destinations::download};
    BusyWait m_wait;
    // Holds the callback that waits for the settings save, so that deactivate() can cancel it.
    CallbackScope m_settingsSave;
    ReportSettingsForm m_settings;
    ReportPlaceForm m_places;
    // Set by initialize(); requests carry it and scanned barcodes must match it.
    QString m_locationID;
};

} // namespace vz
