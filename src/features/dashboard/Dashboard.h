/*
 * Declares two list models for QML and the actions that its controls invoke. The model pointers
 * never change during the life of the view, only the rows behind them, which is why the properties
 * can be CONSTANT. Work orders pass from activate() through fetchWorkOrders() to showWorkOrders(),
 * which also takes the stored ones.
 */
#pragma once

#include "features/messages/MessageFetcher.h"
#include "features/messages/MessageRows.h"
#include "model/locations/ServiceLocationBase.h"
#include "ui/navigation/View.h"

#include <vector>

namespace vz {

/// The home view of users who both inspect and handle work orders: the top of their inbox and their favourite
/// locations.
class Dashboard : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vz::ListModel* currentMessages READ currentMessages CONSTANT)
    Q_PROPERTY(vz::ListModel* serviceLocations READ serviceLocations CONSTANT)
public:
    // Limits both the messages requested and the rows shown.
    static constexpr int DASHBOARD_WORK_ORDER_LIST_MAX = 5;

    Q_INVOKABLE void openWorkOrders();
    Q_INVOKABLE void openWorkOrder(const QString& messageID);
    Q_INVOKABLE void newWorkOrder();
    Q_INVOKABLE void openServiceLocations();
    Q_INVOKABLE void openServiceLocation(const QString& serviceLocationID);
    Q_INVOKABLE void openSavedInspections();
    Q_INVOKABLE void logOut();

    // Points to a member, so it is valid only as long as the view.
    ListModel* currentMessages() { return &m_currentMessages; }
    ListModel* serviceLocations() { return &m_serviceLocations; }

protected:
    void activate() override;
    void remove() override;

private:
    void fetchWorkOrders(const Ref<CurrentUser>& user, const InboxSettings& settings);
    void showWorkOrders(const RefList<Message>& messages);
    Destination workOrders() const;
    void pushAll(std::vector<Destination> destinations);

    MessageFetcher m_fetcher;
    // Scope of the fetch callbacks, which capture `this`; cancel it wherever their results are no
    // longer wanted.
    CallbackScope m_loads;
    MessageRows m_currentMessages;
    RowModel<Ref<ServiceLocationListBase>> m_serviceLocations{{"serviceLocationID", &ServiceLocationListBase::id},
                                                              {"name", &ServiceLocationListBase::name}};
};

} // namespace vz
