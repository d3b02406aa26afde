/*
 * Backs the search form with plain members and three row models that the form reads as properties.
 * Ticks and list choices pass straight through to the criteria object, while the search text and
 * the inbox type are kept in the view itself, so a search has to draw on both places. A remote
 * object for the message destination is the view's link to the server.
 */
#pragma once

#include "features/workorders/inbox/SearchCriteria.h"
#include "model/ServerContract.h"
#include "platform/remoting/RemoteObject.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/models/RowModel.h"
#include "ui/navigation/View.h"

namespace vz {

namespace routes {
inline constexpr Route<> workOrderAdvancedSearch{"WorkOrderAdvancedSearchScreen"};
} // namespace routes

/// Asks the server for the work orders that match a form, and stores their ids for the inbox to show.
class WorkOrderAdvancedSearchView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList inboxTypes READ inboxTypes CONSTANT)
    Q_PROPERTY(int inboxType MEMBER m_inboxType NOTIFY formChanged)
    Q_PROPERTY(QString searchText MEMBER m_searchText NOTIFY formChanged)
    Q_PROPERTY(vz::ListModel* textBoxes READ textBoxes CONSTANT)
    Q_PROPERTY(vz::ListModel* originBoxes READ originBoxes CONSTANT)
    /// Empty until the server has sent them.
    Q_PROPERTY(vz::ListModel* choiceLists READ choiceLists CONSTANT)
    Q_PROPERTY(bool hasPreviousSearch MEMBER m_hasPreviousSearch NOTIFY formChanged)
public:
    // Changes the criteria only: no formChanged follows, unlike a write to searchText or
    // inboxType.
    Q_INVOKABLE void tick(const QString& box, bool isTicked) { m_criteria.tick(box, isTicked); }
    Q_INVOKABLE void choose(const QString& choiceList, int index) { m_criteria.choose(choiceList, index); }
    Q_INVOKABLE void search();
    /// Leaves for the inbox, which then shows the stored result.
    Q_INVOKABLE void showLastSearch();
    void goBack() override;

    static QStringList inboxTypes() { return {u"Inbox"_s, u"History"_s}; }
    // The models are members, so the pointer stays the same for the view's whole life and the
    // property can be CONSTANT even though the rows change.
    ListModel* textBoxes() { return &m_textBoxes; }
    ListModel* originBoxes() { return &m_originBoxes; }
    ListModel* choiceLists() { return &m_choiceLists; }

signals:
    // Shared by three properties, so one emission makes bindings on each of them re-evaluate. A
    // write from the form emits it by itself when the value differs, but C++ code that assigns the
    // members must emit it.
    void formChanged();

protected:
    void initialize() override;
    void remove() override;

private:
    using Box = SearchCriteria::Box;
    using ChoiceList = SearchCriteria::ChoiceList;

    void showForm(const Value& dropdowns, bool isClient);
    void storeResult(const Value& answer, const QString& personID);
    void showFault(const Fault& fault = {});
    void close();

    RemoteObject m_messageRO{destinations::message};
    CallbackScope m_storing;
    BusyWait m_wait;
    // Declared ahead of the row models, so it is built before them and destroyed after them.
    SearchCriteria m_criteria;
    RowModel<Box> m_textBoxes{{"name", &Box::name}, {"text", &Box::label}};
    RowModel<Box> m_originBoxes{{"name", &Box::name}, {"text", &Box::label}};
    RowModel<ChoiceList> m_choiceLists{
        {"name", &ChoiceList::name}, {"title", &ChoiceList::title}, {"labels", &ChoiceList::labels}};
    QString m_searchText;
    int m_inboxType = 0;
    bool m_hasPreviousSearch = false;
};

} // namespace vz
