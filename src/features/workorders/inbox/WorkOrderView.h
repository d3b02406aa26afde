#pragma once

#include "shell/NotifiedWorkOrders.h"
#include "ui/navigation/View.h"

namespace vz {

class InboxView;
class MessagePane;
class SplitViewNavigator;

/// The tablet's screen for work orders: the inbox beside the page of one of them. It acts on the events of both panes.
class WorkOrderView : public vz::View, public WorkOrderPage {
    Q_OBJECT
    QML_ELEMENT
public:
    void loadMessage(const QString& messageID) override;
    /// Where this is the home view, asks whether to log out.
    void goBack() override;
    void handleBackKey() override;

protected:
    void initialize() override;

private:
    void listenToInbox();
    void listenToPage();
    void cover(Destination destination);
    void turnPageTo(const QString& messageID);
    void showInPage(const QString& messageID);
    void emptyPage(bool forget);

    SplitViewNavigator& svn() const;
    InboxView& inbox() const;
    MessagePane* page() const;
};

} // namespace vz
