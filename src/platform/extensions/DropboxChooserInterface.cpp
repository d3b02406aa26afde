/*
 * Wraps the native Dropbox chooser and turns a picked file into a DropboxFileInfo. The file comes
 * either from the extension, asked for it once a status reports success, or from the link that
 * started the application.
 */
#include "platform/extensions/DropboxChooserInterface.h"

#include "platform/Literals.h"
#include "platform/extensions/ExtensionContext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace vz {
namespace {

constexpr auto DBX_STATUS_OK = "DBX_OK"_L1;
constexpr auto DBX_STATUS_DID_CANCEL = "DBX_DID_CANCEL"_L1;
constexpr auto DBX_STATUS_ERROR = "DBX_ERROR"_L1;

Ref<DropboxFileInfo> selectedFile(ExtensionContext& context)
{
    const Value file = context.call(u"getSelectedDropboxFileInfo"_s);
    return make<DropboxFileInfo>(file[u"name"].to<QString>(), file[u"size"].to<double>(), file[u"url"].to<QString>(),
                                 file[u"thumbnail"].to<QString>(), file[u"icon"].to<QString>());
}

} // namespace

DropboxChooserInterface& DropboxChooserInterface::getInstance()
{
    auto* chooser = existing<DropboxChooserInterface>();
    // The constructor makes the current device the parent, so the device owns the chooser and
    // existing() finds it next time.
    return chooser ? *chooser : *new DropboxChooserInterface;
}

bool DropboxChooserInterface::isSupported()
{
    return Device::current().facts().system != DeviceFacts::System::Desktop;
}

Ref<DropboxFileInfo> DropboxChooserInterface::fileOfInvokeUrl(const QString& url)
{
    // Takes the first pair's value: "a=b=c;d=e" gives "a=b=c" and then "b=c". That value is a
    // percent-encoded JSON array, of which the first element counts; anything else ends in null.
    const QString firstValue = url.section(u';', 0, 0).section(u'=', 1);
    const QJsonValue file = QJsonDocument::fromJson(QByteArray::fromPercentEncoding(firstValue.toUtf8()))[0];
    if (!file.isObject())
        return nullptr;

    const QString thumbnail = file["thumbnails"_L1]["200x200"_L1].toString();
    // The link is percent-encoded once more inside the JSON, hence the second decoding. An empty
    // thumbnail becomes a null string, like an absent one.
    return make<DropboxFileInfo>(file["name"_L1].toString(), file["bytes"_L1].toDouble(),
                                 QUrl::fromPercentEncoding(file["link"_L1].toString().toUtf8()),
                                 thumbnail.isEmpty() ? QString() : thumbnail, file["icon"_L1].toString());
}

// For an error, level carries the message. An unknown code emits nothing.
void DropboxChooserInterface::handleStatus(ExtensionContext& context, const QString& code, const QString& level)
{
    if (code == DBX_STATUS_OK)
        emit selected(selectedFile(context));
    else if (code == DBX_STATUS_DID_CANCEL)
        emit cancelled();
    else if (code == DBX_STATUS_ERROR)
        emit failed(level);
}

} // namespace vz
