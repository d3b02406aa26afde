#pragma once

#include "platform/device/Timer.h"
#include "platform/storage/StorageFault.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/navigation/View.h"

#include <functional>

namespace vz {

class PopUp;
class TabbedViewNavigator;

/// Holds the tabs of the inspection in progress, commits its pending entries and owns the close dialog.
class InspectionView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
public:
    using View::View;

    void goBack() override;
    void handleBackKey() override;

    // The choices of the close dialog.
    Q_INVOKABLE void saveForLater();
    Q_INVOKABLE void saveForUpload();
    Q_INVOKABLE void askToDelete();
    Q_INVOKABLE void deleteInspection();

protected:
    void initialize() override;
    void remove() override;

private:
    void buildTabs();
    void listenToTabs();
    void followTabChanges();
    /// True when there was something to commit, which is then only in memory: the caller has it saved.
    bool commitDetails();
    /// Once the event is over, saves what has been committed, and tells `then` whether that is on the disk.
    void saveCommitsSoon(std::function<void(const Stored&)> then = {});
    template <typename Event>
    void tellServicesTab(const Event& event);

    TabbedViewNavigator& tabs() const;
    PopUp& closeDialog() const;
    PopUp& deleteDialog() const;

    ViewNavigator* m_servicesTab = nullptr;
    ViewNavigator* m_questionsTab = nullptr;
    bool m_hasUnsavedCommits = false; ///< Entries committed since the last save of them that reached the disk.
    BusyWait m_wait;
    Timer m_betweenDialogs;
};

} // namespace vz
