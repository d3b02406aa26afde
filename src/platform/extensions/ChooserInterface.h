#pragma once

#include "platform/device/Device.h"

#include <QObject>
#include <QStringList>

namespace vz {

/// What the wrappers of the native choosers share. Without its extension a chooser does nothing.
class ChooserInterface : public QObject {
    Q_OBJECT

signals:
    void cancelled();
    void failed(const QString& errorMessage);

protected:
    explicit ChooserInterface(QLatin1StringView extensionID) : QObject(&Device::current()), m_extensionID(extensionID)
    {}

    /// The device's one `Chooser`, if it has been made.
    template <typename Chooser>
    static Chooser* existing()
    {
        return Device::current().findChild<Chooser*>();
    }

    void callBrowse(const QStringList& arguments = {});
    virtual void handleStatus(ExtensionContext& context, const QString& code, const QString& level) = 0;

private:
    QLatin1StringView m_extensionID;
    QMetaObject::Connection m_statusConnection;
};

} // namespace vz
