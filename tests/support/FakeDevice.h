#pragma once

#include "platform/Literals.h"
#include "platform/device/Device.h"

#include <QHash>
#include <QList>
#include <QTemporaryDir>

namespace vz::test {

/// A phone with an empty data folder. Tests set its fields and emit its signals.
class FakeDevice final : public Device {
public:
    DeviceFacts facts() const override { return deviceFacts; }
    QString locale() const override { return localeName; }
    QString language() const override { return languageCode; }
    ConnectionType connectionType() const override { return connection; }
    QString storageDirectory() const override { return dataFolder; }
    bool openUrl(const QUrl& url, Callback<> notOpened = {}) override
    {
        if (opensUrls)
            openedUrls.append(url);
        if (opensUrls && !findsOpener)
            notOpened();
        return opensUrls;
    }
    void setKeepRunning(bool keepRunning) override { isKeptRunning = keepRunning; }
    ExtensionContext* extensionContext(QLatin1StringView id) override { return extensions.value(id); }

private:
    QTemporaryDir m_folder;

public:
    DeviceFacts deviceFacts{.osDescription = u"Test OS 1.0"_s, .model = u"Test phone"_s, .screenSize = {360, 640}};
    QString localeName = u"en_US"_s;
    QString languageCode = u"en-US"_s;
    ConnectionType connection = ConnectionType::Unmetered;
    QString dataFolder = m_folder.path();
    QList<QUrl> openedUrls;
    /// Whether anything on the device takes a link.
    bool opensUrls = true;
    /// Whether something then opens it.
    bool findsOpener = true;
    QHash<QString, ExtensionContext*> extensions;
    bool isKeptRunning = false;
};

} // namespace vz::test
