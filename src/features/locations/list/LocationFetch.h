#pragma once

#include "features/locations/list/LocationRows.h"
#include "model/ServerContract.h"
#include "platform/Callback.h"
#include "platform/remoting/RemoteObject.h"

#include <QObject>

namespace vz {

class CurrentUser;

/// Asks the server for a user's locations, downloads all that is needed to inspect them and stores it. The device is
/// kept running meanwhile.
class LocationFetch : public QObject {
    Q_OBJECT
public:
    ~LocationFetch() override;

    /// Whether the person's stored locations, given in any order, have to be downloaded again.
    static bool isDue(const RefList<ServiceLocationListBase>& stored, const QString& personID);

    bool isRunning() const { return m_user != nullptr; }
    /// Does nothing while it is running.
    void start(const Ref<CurrentUser>& user);
    /// Nothing more is reported, though a download that has arrived is still stored.
    void cancel();

signals:
    void runningChanged();
    /// The server's list, ahead of the download. When it is empty the fetch ends there.
    void listed(const vz::LocationRows& rows);
    void stored();
    void failed();

private:
    void call(const QString& operation, std::vector<Value> arguments, void (LocationFetch::*take)(const Value&));
    void takeList(const Value& answer);
    void takeDownload(const Value& answer);
    void succeed();
    void fail();
    void setUser(Ref<CurrentUser> user);

    RemoteObject m_downloadRO{destinations::download};
    CallbackScope m_saving;
    Ref<CurrentUser> m_user; ///< Who asked.
};

} // namespace vz
