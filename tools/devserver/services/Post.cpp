/*
 * Takes groups of entries out of a posted record and checks them against the world. The optional
 * due date and the repeated attachments are recognised by the name of the next entry, so the
 * methods have to be called in the order in which the entries were posted. Content that does not
 * fit ends the post with a BadRequest.
 */
#include "devserver/services/Post.h"

#include "devserver/world/Answers.h"
#include "model/workorders/DueDate.h"
#include "platform/extensions/DropboxFileInfo.h"

namespace vz::dev {

namespace {

using namespace Constants;

// Ties an entry's name to the side and the permission that a person listed in it must have.
struct RecipientGroup {
    QString entry;
    bool ofClient;
    QString permission;
};

// takeRecipients reads the entries in this order, so it has to match the order in the posts.
const RecipientGroup recipientGroups[]{
    {"clientMessageRecipientTypeAllIDsCSV", true, MESSAGE_TYPE_PERMISSION_TYPE_ALL},
    {"clientMessageRecipientTypeSelectIDsCSV", true, MESSAGE_TYPE_PERMISSION_TYPE_SELECT},
    {"clientMessageRecipientTypeNoneIDsCSV", true, MESSAGE_TYPE_PERMISSION_TYPE_NONE},
    {"spMessageRecipientTypeAllIDsCSV", false, MESSAGE_TYPE_PERMISSION_TYPE_ALL},
    {"spMessageRecipientTypeSelectIDsCSV", false, MESSAGE_TYPE_PERMISSION_TYPE_SELECT},
    {"spMessageRecipientTypeNoneIDsCSV", false, MESSAGE_TYPE_PERMISSION_TYPE_NONE},
};

} // namespace

std::optional<Caller> Post::takeSender()
{
    // Taken in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed, and the name has to be taken before the password.
    const QString userName = take(u"userName"_s);
    if (!m_world.authenticate(userName, take(u"password"_s)))
        return {};
    return Caller::named(m_world, userName).expectSame(Caller::withID(m_world, take(u"personID"_s)));
}

QString Post::takeText(const QString& name)
{
    const QString text = take(name);
    if (text.trimmed().isEmpty())
        throw BadRequest{u"the entry \"%1\" is blank"_s.arg(name)};
    return text;
}

QDateTime Post::takeDueDate()
{
    if (nextName() != "dueDate"_L1)
        return {};
    // Braces evaluate their contents from left to right, so the date is taken before the time.
    const QDateTime dueDate = DueDateText{take(u"dueDate"_s), take(u"dueTime"_s)}.toDueDate();
    if (!dueDate.isValid())
        throw BadRequest{u"the due date is malformed"_s};
    return dueDate;
}

RefList<SubLocation> Post::takePlaces(const QString& locationID)
{
    const RefList<SubLocation> places;
    for (const QString& ids : takeIDs(u"subLocSec"_s)) {
        // "12/34" is split into "12" and "34"; without a slash the second part is empty.
        const auto place = m_world.placeAt(locationID, ids.section(u'/', 0, 0), ids.section(u'/', 1));
        if (!place)
            throw BadRequest{u"the location has no place %1"_s.arg(ids)};
        places.append(place);
    }
    return places;
}

QStringList Post::takeRecipients(const QString& locationID)
{
    Map<Person> byPosition;
    for (const Person& person : m_world.peopleAt(locationID))
        byPosition.insert(person.position->id(), person);

    QStringList positionIDs;
    for (const RecipientGroup& group : recipientGroups) {
        for (const QString& id : takeIDs(group.entry)) {
            const Person person = byPosition.value(id);
            // An unknown position gives a person without a card. The middle test is true on a
            // mismatch: a staff member has an empty client ID, which equals ofClient (true) in a
            // client group and is turned down.
            if (!person.card || person.clientID.isEmpty() == group.ofClient || person.permission != group.permission)
                throw BadRequest{u"position %1 does not belong into \"%2\""_s.arg(id, group.entry)};
            positionIDs.append(id);
        }
    }
    return positionIDs;
}

QStringList Post::takeMessageTypeIDs(const RefList<MessageType>& offered)
{
    const QStringList ids = takeIDs(u"messageTypeIDsCSV"_s);
    for (const QString& id : ids) {
        if (!offered.find([&](const auto& type) { return type->id() == id; }))
            throw BadRequest{u"message type %1 was not offered"_s.arg(id)};
    }
    return ids;
}

Answers Post::takeAnswers(const RefList<DynamicInspectionTemplate>& templates)
{
    QStringList forms;
    for (const auto& questions : templates) {
        // The forms are collected in the order of the templates and their questions, which is how
        // readAnswers can match them up without IDs.
        for (const auto& question : questions->questions())
            forms.append(take(u"DI_%1"_s.arg(question->id())));
    }
    return readAnswers(forms, templates);
}

QList<PostedFile> Post::takeFiles()
{
    constexpr auto prefix = "att_"_L1;
    QList<PostedFile> files;
    // "att_7" gives the ID 7, followed by "att_fileName_7", "att_fileSize_7" and "att_internal_7".
    // Those names start with the prefix too, so they have to be taken before the loop looks at the
    // next name.
    while (nextName().startsWith(prefix)) {
        const QString id = nextName().mid(prefix.size());
        const auto bytes = take<QByteArray>(prefix + id);
        const QString name = takeText("att_fileName_"_L1 + id);
        if (take<int>("att_fileSize_"_L1 + id) != bytes.size())
            throw BadRequest{u"attachment %1 has another size than announced"_s.arg(id)};
        files.append({name, bytes, take<bool>("att_internal_"_L1 + id)});
    }
    // Cloud files follow the uploaded ones in a single entry, and no size is checked for them.
    for (const auto& file : take<QList<Ref<DropboxFileInfo>>>(u"dropboxAttachments"_s))
        files.append({file->name(), file->url().toUtf8(), file->isInternal()});
    return files;
}

} // namespace vz::dev
