#pragma once

#include "platform/extensions/ChooserInterface.h"

namespace vz {

/// The file chooser of Android. Views reach it through FileSelectionUtil.
class FileChooserInterface final : public ChooserInterface {
    Q_OBJECT

public:
    static constexpr QLatin1StringView extensionID{"com.didovaz.FileChooser"};

    static FileChooserInterface& getInstance();
    static bool isSupported();

    /// The colours are written like "#FF007DC3".
    void browse(const QString& actionBarColor, const QString& fontColor) { callBrowse({actionBarColor, fontColor}); }

signals:
    /// Paths in the file system; none when the extension's answer was no list.
    void selected(const QStringList& files);

private:
    FileChooserInterface() : ChooserInterface(extensionID) {}

    void handleStatus(ExtensionContext& context, const QString& code, const QString& level) override;
};

} // namespace vz
