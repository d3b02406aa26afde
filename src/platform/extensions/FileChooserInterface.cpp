#include "platform/extensions/FileChooserInterface.h"

#include "platform/Literals.h"
#include "platform/extensions/ExtensionContext.h"

namespace vz {
namespace {

constexpr auto STATUS_OK = "OK"_L1;
constexpr auto STATUS_DID_CANCEL = "CANCEL"_L1;
constexpr auto STATUS_ERROR = "ERROR"_L1;

QStringList selectedFiles(ExtensionContext& context)
{
    qCDebug(extensionLog, "FileChooserExtension: getting selected files");
    const Value answer = context.call(u"getSelectedFiles"_s);
    const bool isList = answer.getIf<Ref<ValueList>>();
    const QStringList files = isList ? answer.to<QStringList>() : QStringList();
    qCDebug(extensionLog, "FileChooserExtension: files length - %s",
            isList ? QByteArray::number(files.size()).constData() : "null");
    return files;
}

} // namespace

FileChooserInterface& FileChooserInterface::getInstance()
{
    auto* chooser = existing<FileChooserInterface>();
    return chooser ? *chooser : *new FileChooserInterface;
}

bool FileChooserInterface::isSupported()
{
    return Device::current().facts().system == DeviceFacts::System::Android;
}

void FileChooserInterface::handleStatus(ExtensionContext& context, const QString& code, const QString& level)
{
    if (code == STATUS_OK) {
        emit selected(selectedFiles(context));
    } else if (code == STATUS_DID_CANCEL) {
        qCDebug(extensionLog, "FileChooserExtension: cancelling file chooser");
        emit cancelled();
    } else if (code == STATUS_ERROR) {
        qCDebug(extensionLog, "FileChooserExtension: error selecting files");
        emit failed(level);
    }
}

} // namespace vz
