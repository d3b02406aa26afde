/*
 * Holds the state behind the as-you-go report's page: the settings, the detail rows and the flags
 * that follow two concurrent calls. The page gets the settings and rows as constant pointers to
 * members, so they live as long as the view, while detailsChanged() announces the flags. The
 * averages go to the inherited score pages.
 */
#pragma once

#include "features/reports/ReportPlace.h"
#include "features/reports/asyougo/AsYouGoSettingsForm.h"
#include "features/reports/asyougo/RecentDetails.h"
#include "features/reports/scores/ScorePagesView.h"
#include "model/ServerContract.h"
#include "platform/remoting/RemoteObject.h"
#include "ui/kit/dialogs/BusyWait.h"

#include <array>

namespace vz {

/// How the service or tracking item being rated has scored at this location. Nothing of it is stored.
class AsYouGoReportView : public vz::ScorePagesView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vz::AsYouGoSettingsForm* settings READ settings CONSTANT)
    Q_PROPERTY(vz::ListModel* details READ details CONSTANT)
    Q_PROPERTY(QString serviceName READ serviceName CONSTANT)
    Q_PROPERTY(bool awaitsDetails MEMBER m_awaitsDetails NOTIFY detailsChanged)
    Q_PROPERTY(bool receivedRecentDetails MEMBER m_receivedRecentDetails NOTIFY detailsChanged)
public:
    /// Saves the settings, and loads again if they were changed.
    Q_INVOKABLE void drawerClosedHandler();
    Q_INVOKABLE void notesButtonClicked(int index);
    Q_INVOKABLE void cameraButtonClicked(int index);

    AsYouGoSettingsForm* settings() { return &m_settings; }
    ListModel* details() { return &m_details; }
    QString serviceName() const;

signals:
    void detailsChanged();

protected:
    void initialize() override;
    void remove() override;
    QString ownPageTitle() const override;

private:
    void getReportData();
    std::vector<Value> argumentsFor(const std::array<QString, 4>& subject, bool lastFlag) const;
    void showAverages(const Value& answer, const ReportPlace& place);
    void showDetails(const Value& answer);
    void showDetailsFault(const Fault& fault);
    // The default serves getReportData(), which reports a missing subject before any call has been
    // made.
    void showFault(const Fault& fault = {});
    void showProblem(const QString& key);

    // Carries both calls, so one cancelAll() covers them together.
    RemoteObject m_downloadRO{destinations::download};
    BusyWait m_wait;
    AsYouGoSettingsForm m_settings;
    RecentDetails m_details;
    // Set by any answer to the averages call, even an empty one, but not by a fault.
    bool m_receivedAvgReport = false;
    bool m_receivedRecentDetails = false;
    // True from the start of a load until the details come or fail, whatever becomes of the
    // averages.
    bool m_awaitsDetails = false;
};

} // namespace vz
