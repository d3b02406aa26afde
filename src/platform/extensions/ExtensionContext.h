#pragma once

#include "platform/records/Value.h"

#include <QLoggingCategory>
#include <QObject>
#include <QStringList>

namespace vz {

Q_DECLARE_LOGGING_CATEGORY(extensionLog)

/// The way into one native extension of a phone or tablet. Device::extensionContext() finds it.
class ExtensionContext : public QObject {
    Q_OBJECT

public:
    virtual Value call(const QString& name, const QStringList& arguments = {}) = 0;

signals:
    /// Never from inside the call that caused it.
    void statusReceived(const QString& code, const QString& level);
};

} // namespace vz
