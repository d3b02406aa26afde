#pragma once

#include "model/ServerContract.h"
#include "model/reports/PastInspection.h"
#include "platform/remoting/RemoteObject.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/models/RowModel.h"
#include "ui/navigation/View.h"

namespace vz {

/// The past inspections of the current location: the stored ones at once, then the server's, page by page. A tap
/// downloads one, and the next opens it.
class PastInspectionsView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vz::ListModel* inspections READ inspections CONSTANT)
    Q_PROPERTY(bool offersMore MEMBER m_offersMore NOTIFY listChanged)
    Q_PROPERTY(bool loadingMore READ isLoadingMore NOTIFY listChanged)
    Q_PROPERTY(bool opening READ isOpening NOTIFY listChanged)
    /// Whether the list is what the server said, and not just what was stored.
    Q_PROPERTY(bool answered MEMBER m_isAnswered NOTIFY listChanged)
public:
    static constexpr int PAGE_SIZE = 50;

    PastInspectionsView();

    Q_INVOKABLE void refresh() { getPastInspectionsWithSettings(Request::Refresh); }
    Q_INVOKABLE void loadMore() { getPastInspectionsWithSettings(Request::More); }
    Q_INVOKABLE void select(int index);

    ListModel* inspections() { return &m_rows; }
    bool isLoadingMore() const { return m_request == Request::More; }
    bool isOpening() const { return m_request == Request::First; }

signals:
    void listChanged();

protected:
    void initialize() override;
    void deactivate() override { m_wait.end(); }
    void remove() override;

private:
    enum class Request { None, First, Refresh, More };

    void getPastInspectionsWithSettings(Request request);
    int countToAskFor() const;
    void takeList(const Value& answer);
    void storeAndShow(const RefList<PastInspection>& received);
    void listFailed();
    void setRequest(Request request);

    void download(PastInspection& inspection);
    void takeDetails(const QString& inspectionID, const Value& answer);
    void finishDownload(const QString& inspectionID, bool isStored);
    Ref<PastInspection> shown(const QString& inspectionID) const;

    RemoteObject m_downloadRO{destinations::download};
    CallbackScope m_latestList;
    BusyWait m_wait;
    RowModel<Ref<PastInspection>> m_rows;
    QString m_locationID;
    Request m_request = Request::None;
    bool m_settingsChanged = false;
    bool m_offersMore = false;
    bool m_isAnswered = false;
};

} // namespace vz
