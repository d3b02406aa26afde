/*
 * Builds the named entries of an outgoing post: credentials first, then whatever the caller adds,
 * from plain texts to recipients, answers and files. The entries travel in the order of the calls,
 * so reordering calls changes what is sent. Files are read into memory here, and addAttachments()
 * can stop halfway with a text for the user.
 */
#include "features/workorders/compose/Post.h"

#include "features/workorders/details/MessageFacts.h"
#include "model/Constants.h"
#include "platform/device/Device.h"
#include "platform/records/Conversions.h"
#include "shell/DERurederar.h"
#include "ui/theme/Texts.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace vz {
namespace {

QString platformWord()
{
    using System = DeviceFacts::System;
    const System system = Device::current().facts().system;
    return system == System::IOS ? u"iOS"_s : system == System::Android ? u"Android"_s : u"Unknown "_s;
}

QString getSelectedIDsCSV(const RefList<MessagePerson>& persons)
{
    QStringList ids;
    for (const auto& person : persons) {
        // What is sent is the id of the position, so a selected person without one is left out.
        if (person->selected() && person->position())
            ids.append(person->position()->id());
    }
    return commaSeparated(ids);
}

QString pathOf(const Attachment& attachment)
{
    const QString& url = attachment.fileURL();
    return url.startsWith("file:"_L1) ? QUrl(url).toLocalFile() : url;
}

} // namespace

Post::Post()
{
    add(u"userName"_s, signedInUser().userName());
    add(u"password"_s, signedInUser().password());
    add(u"personID"_s, signedInUser().personID());
}

void Post::add(const QString& name, Value value)
{
    m_record->set(name, std::move(value));
}

void Post::addText(const QString& name, const QString& text)
{
    const QString trimmed = text.trimmed();
    add(name, trimmed.isEmpty() ? u""_s : trimmed);
}

void Post::addAppVersion()
{
    add(u"appVersion"_s, QString(platformWord() + " - v"_L1 + DERurederar::getAppVersion()));
}

void Post::addRecipients(const RecipientGroups& client, const RecipientGroups& provider)
{
    // Adds six entries, the client's three before the provider's, such as
    // "clientMessageRecipientTypeAllIDsCSV". A group with nobody selected still gets its entry.
    for (const auto& [side, groups] : {std::pair(u"client"_s, client), std::pair(u"sp"_s, provider)}) {
        add(side + "MessageRecipientTypeAllIDsCSV"_L1, getSelectedIDsCSV(groups.all));
        add(side + "MessageRecipientTypeSelectIDsCSV"_L1, getSelectedIDsCSV(groups.select));
        add(side + "MessageRecipientTypeNoneIDsCSV"_L1, getSelectedIDsCSV(groups.none));
    }
}

void Post::addAnswers(const RefList<DynamicInspectionTemplate>& templates)
{
    for (const auto& questionTemplate : templates) {
        // The name holds the question's id but not the template's: question 7 becomes "DI_7".
        for (const auto& question : questionTemplate->questions())
            add("DI_"_L1 + QString::number(question->id()), question->getAnswerFormattedForUpload());
    }
}

// Entries are added file by file, so after a failure the record already holds the earlier files
// and must be discarded, not sent.
QString Post::addAttachments(const RefList<Attachment>& attachments, InternalFiles internalFiles)
{
    const RefList<DropboxFileInfo> cloudFiles;
    qint64 total = 0;
    for (const auto& attachment : attachments) {
        const auto inCloud = std::dynamic_pointer_cast<DropboxAttachment>(attachment);
        const QFileInfo file(pathOf(*attachment));
        // A Dropbox file has no local file to look for, so only the others are skipped when theirs
        // is gone.
        if (!inCloud && !file.exists())
            continue;
        // Summed in 64 bits and checked before the file is read, so the file that exceeds the
        // limit is never loaded. A total of exactly the limit passes.
        total += inCloud ? qint64(inCloud->size()) : file.size();
        if (total > Constants::MAX_ATTACHMENT_UPLOAD_SIZE)
            return Texts::get(u"air.error.AttachmentsTooLarge"_s);

        // The post's mode outranks the single flag: with None a file that is still flagged goes
        // out as not internal, and with All an unflagged one goes out as internal.
        const bool isInternal =
            internalFiles == InternalFiles::All || (internalFiles == InternalFiles::Flagged && attachment->selected());
        if (inCloud) {
            // Dropbox files send no bytes. Their id and flag are written to the file info, and all
            // infos leave together in one entry after the loop, even if there are none.
            inCloud->fileInfo()->setId(attachment->id());
            inCloud->fileInfo()->setIsInternal(isInternal);
            cloudFiles.append(inCloud->fileInfo());
        } else if (!addFile(attachment->id(), file.filePath(), isInternal)) {
            return Texts::get(u"air.error.AttachmentUnreadable"_s, {file.fileName()});
        }
    }
    add(u"dropboxAttachments"_s, cloudFiles);
    return {};
}

bool Post::addFile(const QString& id, const QString& path, bool isInternal)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got without reporting an error, so a file that broke off halfway
    // is noticed only here. Nothing has been added to the record yet.
    if (file.error() != QFile::NoError)
        return false;

    // Reading an empty file can yield a null array; a non-null one takes its place, so the entry
    // still carries data of length 0.
    add("att_"_L1 + id, bytes.isNull() ? QByteArray("") : bytes);
    add("att_fileName_"_L1 + id, QFileInfo(path).fileName());
    // Counts the bytes actually read, so the size agrees with the content even if the file has
    // changed since it was measured.
    add("att_fileSize_"_L1 + id, qint64(bytes.size()));
    add("att_internal_"_L1 + id, isInternal);
    return true;
}

} // namespace vz
