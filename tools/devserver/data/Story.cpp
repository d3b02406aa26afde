/*
 * Builds one work order step by step through chained calls. The constructor creates it, picks its
 * recipients and opens it on both sides; later calls set its properties or add entries. Lines,
 * files and answers go to the newest entry, so they must follow the says or notes they belong to.
 * Entry times count back from one moment taken at construction.
 */
#include "devserver/data/Story.h"

#include "devserver/world/Threads.h"

namespace vz::dev::demo {

namespace {

using namespace Constants;

QByteArray documentTitled(const QString& title)
{
    // The title is written as hex digits, so parentheses and backslashes in it need no escaping.
    // Characters outside Latin-1 are lost.
    const QByteArray page = "BT /F 20 Tf 72 700 Td <" + title.toLatin1().toHex() + "> Tj ET";
    // Position decides an object's number, and references such as "4 0 R" rely on it. Adding an
    // object also means raising the 6 in the index and in the trailer, which counts these five and
    // the free entry 0.
    const QByteArray objects[]{
        "<</Type/Catalog/Pages 2 0 R>>",
        "<</Type/Pages/Kids[3 0 R]/Count 1>>",
        "<</Type/Page/Parent 2 0 R/MediaBox[0 0 612 792]/Contents 4 0 R/Resources<</Font<</F 5 0 R>>>>>>",
        "<</Length " + QByteArray::number(page.size()) + ">>\nstream\n" + page + "\nendstream",
        "<</Type/Font/Subtype/Type1/BaseFont/Helvetica>>",
    };
    QByteArray body = "%PDF-1.4\n";
    QByteArray index = "xref\n0 6\n0000000000 65535 f \n";
    for (int number = 0; const QByteArray& object : objects) {
        // The offset has to be taken before the object is appended; the first is 9, the length of
        // the header line. An index entry must be exactly 20 bytes, hence the padding to ten
        // digits and the space before the line break.
        index += QByteArray::number(body.size()).rightJustified(10, '0') + " 00000 n \n";
        body += QByteArray::number(++number) + " 0 obj\n" + object + "\nendobj\n";
    }
    // The index follows the body directly, so the body's size is also the offset at which the
    // index starts.
    return body + index + "trailer\n<</Size 6/Root 1 0 R>>\nstartxref\n" + QByteArray::number(body.size())
           + "\n%%EOF\n";
}

} // namespace

Story::Story(World& world, const Named& named, const QString& locationID, const QString& originTypeID,
             const Named& messageType)
    : m_world(world), m_workOrder(addWorkOrder(world, named.id, locationID, originTypeID, named.name)),
      m_now(world.workOrderSetup.localTime())
{
    // A location with its own list of types keeps the story's type off the work order unless the
    // list has it.
    if (world.workOrderSetup.messageTypeIDsByLocation.value(locationID, {messageType.id}).contains(messageType.id))
        m_workOrder.messageTypeIDs = {messageType.id};
    for (const Person& person : world.peopleAt(locationID)) {
        const bool getsIt =
            person.permission == MESSAGE_TYPE_PERMISSION_TYPE_ALL || person.messageTypeIDs.contains(messageType.id);
        // People with a clientID are left out when the message is internal; those without one
        // belong to the provider.
        if (getsIt && (person.clientID.isEmpty() || !message().internalMessage()))
            m_workOrder.recipientPositionIDs.append(person.position->id());
    }
    dialogStatus(SP_MESSAGE_STATUS_TYPE_ID_OPEN, CLIENT_MESSAGE_STATUS_TYPE_ID_OPEN);
}

Story& Story::at(const QString& subLocationID, const QString& sectionID)
{
    message().sublocations().append(m_world.placeAt(message().serviceLocationID(), subLocationID, sectionID));
    return *this;
}

Story& Story::priority(const Named& priority)
{
    // Just one of the two priorities is set, depending on where the id is found.
    if (const auto ofProvider = m_world.workOrderSetup.priority(providerEntity, priority.id))
        message().setSpPriority(ofProvider);
    else
        message().setClientPriority(m_world.workOrderSetup.priority(clientEntity, priority.id));
    return *this;
}

Story& Story::status(const Named& status)
{
    // Statuses are kept by origin, so the lookup needs the message's own origin.
    message().setCurrentCustomWOStatusType(
        m_world.workOrderSetup.status(message().messageOriginTypeID(), status.id.toInt()));
    return *this;
}

Story& Story::dialogStatus(const QString& ofStaff, const QString& ofClient)
{
    m_workOrder.setStatus(false, ofStaff);
    m_workOrder.setStatus(true, ofClient);
    return *this;
}

Story& Story::dueIn(Span span)
{
    const QDateTime moment = m_now.addDuration(span);
    // Minutes are cut off, not rounded: 14:40 plus 90 minutes is 16:10 and becomes 16:00. The date
    // and hour are marked as UTC as they stand, without conversion.
    message().setDueDate({moment.date(), QTime(moment.time().hour(), 0), Qt::UTC});
    return *this;
}

Story& Story::says(const QString& authorID, Span ago, const QString& text)
{
    // The span is given as a positive age and negated here, so a larger one lies further back.
    addEntry(m_world, m_workOrder, authorID, text, m_now.addDuration(-ago));
    return *this;
}

Story& Story::notes(const QString& authorID, Span ago, const QString& text)
{
    // says has just made its entry the newest, so entry() is the one to hide.
    says(authorID, ago, text).entry().setHidden(true);
    return *this;
}

Story& Story::line(const QString& textKey, const QStringList& parameters)
{
    addLine(m_world, entry(), textKey, parameters);
    return *this;
}

Story& Story::literalLine(const QString& text, bool isInternal)
{
    const auto line = addLine(m_world, entry(), text);
    line->setUsePrompt(false);
    line->setIsInternal(isInternal);
    return *this;
}

Story& Story::file(const QString& name, bool isInternal)
{
    // The title is the name without its last extension: "plan.v2.pdf" shows "plan.v2". A name
    // without a dot would give an empty title.
    addFile(m_world, entry(), name, documentTitled(name.section(u'.', 0, -2)), isInternal);
    return *this;
}

Story& Story::answers(const QStringList& templateIDs, const Answers& answers)
{
    addAnswers(m_workOrder, entry(), m_world.workOrderSetup.questionsWithIDs(templateIDs), answers);
    return *this;
}

} // namespace vz::dev::demo
