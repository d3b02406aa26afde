/*
 * Gathers files from the camera, the camera roll, a file chooser or Dropbox into one list that a
 * row model shows. attach() starts a source at once or offers a menu of sources; what the user
 * picks comes back to takeLocalFile() or takeDropboxFile(), and both hand it to add(), which
 * checks the size and gives out the id. That id ties a local file to its pin, so the list and the
 * pins have to be changed together.
 */
#include "features/workorders/compose/FileAttachmentGroup.h"

#include "features/workorders/compose/FileSizeText.h"
#include "platform/extensions/FileChooserInterface.h"
#include "platform/records/Conversions.h"
#include "session/AppData.h"
#include "shell/pictures/FileSelectionUtil.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/kit/menus/Menu.h"
#include "ui/theme/Texts.h"

namespace vz {
namespace {

// An extension "PDF" with 1536 bytes gives "pdf - 1.5 KB"; without an extension the size stands
// alone.
QString typeAndSizeOf(const Ref<Attachment>& attachment)
{
    const QString size = fileSizeText(attachment->size());
    return attachment->extension().isEmpty() ? size : attachment->extension().toLower() + " - "_L1 + size;
}

bool isLink(const Ref<Attachment>& attachment)
{
    return std::dynamic_pointer_cast<DropboxAttachment>(attachment) != nullptr;
}

} // namespace

FileAttachmentGroup::FileAttachmentGroup(QQuickItem* parent)
    : QQuickItem(parent), m_rows{{"name", &Attachment::name},
                                 {"typeAndSize", typeAndSizeOf},
                                 {"thumbnailURL", &Attachment::thumbnailURL},
                                 {"isLink", isLink},
                                 {"flagged", &Attachment::selected}}
{
    // From here on the rows are driven by the list, so the methods below change m_attachments and
    // leave m_rows alone.
    m_rows.follow(m_attachments);
}

void FileAttachmentGroup::clear()
{
    m_attachments.clear();
    m_pins.clear();
}

void FileAttachmentGroup::handleDropboxFileSelection(const QString& link)
{
    FileSelectionUtil::parseIOSDropboxData(link);
}

bool FileAttachmentGroup::canAttach() const
{
    using namespace FileSelectionUtil;
    return canTakePicture() || canBrowseCameraRoll() || FileChooserInterface::isSupported() || canSelectDropboxFile();
}

void FileAttachmentGroup::attach(QQuickItem* button)
{
    if (!FileSelectionUtil::canTakePicture())
        return selectPhoto();
    if (!FileSelectionUtil::canBrowseCameraRoll())
        return takePhoto();

    using Self = FileAttachmentGroup;
    // Camera and camera roll are both known to be available at this point, so their entries are
    // unconditional; the other two depend on the device.
    std::vector<MenuEntry> entries{{Texts::get(u"air.prompt.TakePhoto"_s), {this, &Self::takePhoto}},
                                   {Texts::get(u"air.prompt.SelectPhoto"_s), {this, &Self::selectPhoto}}};
    if (FileChooserInterface::isSupported())
        entries.push_back({Texts::get(u"air.prompt.SelectFile"_s), {this, &Self::selectFile}});
    if (FileSelectionUtil::canSelectDropboxFile())
        entries.push_back({Texts::get(u"air.prompt.SelectFromDropbox"_s), {this, &Self::selectFromDropbox}});
    showMenu(button, std::move(entries));
}

void FileAttachmentGroup::toggleInternal(int row)
{
    if (!m_rows.holds(row))
        return;
    // On a client's post, or on one that is internal as a whole, single flags are not offered and
    // the call changes nothing.
    if (offersInternalFlag())
        m_attachments.at(row)->setSelected(!m_attachments.at(row)->selected());
}

void FileAttachmentGroup::removeAt(int row)
{
    if (!m_rows.holds(row))
        return;
    // The pin goes first because its key is read from the record in this row. After removeAt() the
    // row would hold another attachment or none.
    m_pins.erase(m_attachments.at(row)->id());
    m_attachments.removeAt(row);
}

void FileAttachmentGroup::takePhoto()
{
    FileSelectionUtil::takePicture(this, {this, &FileAttachmentGroup::takeLocalFile});
}

void FileAttachmentGroup::selectPhoto()
{
    FileSelectionUtil::browseCameraRoll(this, {this, &FileAttachmentGroup::takeLocalFile});
}

void FileAttachmentGroup::selectFile()
{
    FileSelectionUtil::selectFile(this, {this, &FileAttachmentGroup::takeLocalFile});
}

void FileAttachmentGroup::selectFromDropbox()
{
    FileSelectionUtil::selectDropboxFile({this, &FileAttachmentGroup::takeDropboxFile});
}

// A failure is shown and ends the matter. An event that is incomplete, or whose file does not
// exist, is dropped without a word.
void FileAttachmentGroup::takeLocalFile(const FileSelectionEvent& event)
{
    if (const QString failure = FileSelectionUtil::failureText(event); !failure.isEmpty())
        return showError(this, failure);
    const auto attachment = make<Attachment>(event.localFile);
    // The flag starts from the state of the post at this moment; a later change of m_isInternal
    // does not reach files already in the list.
    attachment->setSelected(m_isInternal);
    // add() has to come last in the condition: it assigns the id under which the pin is stored,
    // and a refused file must leave no pin behind.
    if (event.isComplete() && attachment->exists() && add(attachment))
        m_pins.emplace(attachment->id(), event.pin);
}

void FileAttachmentGroup::takeDropboxFile(const Ref<DropboxFileInfo>& file)
{
    if (file && !file->url().isEmpty())
        add(make<DropboxAttachment>(file));
}

bool FileAttachmentGroup::add(const Ref<Attachment>& attachment)
{
    // A file of exactly the limit passes. The max() only keeps a negative limit from showing up in
    // the message.
    const int limit = AppData::getInstance().maxSingleFileSize();
    if (attachment->size() > limit) {
        showError(this, Texts::get(u"air.error.FileTooLarge"_s, {fileSizeText(std::max(limit, 0))}));
        return false;
    }
    // The counter runs on through clear() and removeAt(), so an id is not given out twice. The
    // pins, and the entry names that Post builds from the id, rely on that.
    attachment->setId(idText(m_tempAttachmentID++));
    m_attachments.append(attachment);
    return true;
}

} // namespace vz
