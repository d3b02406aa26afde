#pragma once

#include "platform/device/Timer.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/navigation/View.h"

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
    void followFields();
    /// True when there was something to commit, which is then only in memory: the caller has it saved.
    bool commitDetails();
    template <typename Event>
    void tellServicesTab(const Event& event);

    TabbedViewNavigator& tabs() const;
    PopUp& closeDialog() const;
    PopUp& deleteDialog() const;

    ViewNavigator* m_servicesTab = nullptr;
    ViewNavigator* m_questionsTab = nullptr;
    BusyWait m_wait;
    Timer m_betweenDialogs;
    bool m_isTypingHere = false; ///< In a text field of a tab.
    /// Holds what follows the focus of the window, and is the first to go, since the end of a view moves the focus.
    QObject m_fieldWatch;
};

} // namespace vz
