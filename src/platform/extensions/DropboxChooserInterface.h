#pragma once

#include "platform/extensions/ChooserInterface.h"
#include "platform/extensions/DropboxFileInfo.h"

namespace vz {

/// The Dropbox chooser of Android and iOS. Views reach it through FileSelectionUtil.
class DropboxChooserInterface final : public ChooserInterface {
    Q_OBJECT

public:
    static constexpr QLatin1StringView extensionID{"com.didovaz.DropboxChooser"};

    static DropboxChooserInterface& getInstance();
    static bool isSupported();

    /// On iOS a choice comes back as an invoke URL instead of a signal.
    void browse() { callBrowse(); }
    /// The first file that such a URL names; null if it names none.
    static Ref<DropboxFileInfo> fileOfInvokeUrl(const QString& url);

signals:
    void selected(const vz::Ref<vz::DropboxFileInfo>& dropboxFileInfo);

private:
    DropboxChooserInterface() : ChooserInterface(extensionID) {}

    void handleStatus(ExtensionContext& context, const QString& code, const QString& level) override;
};

} // namespace vz
