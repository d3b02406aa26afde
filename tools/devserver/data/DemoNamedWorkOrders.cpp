/*
 * Writes the work orders declared in DemoInbox.h, each told as a chain of calls on a Story. A says
 * or notes call starts an entry in the thread, and the line, file and answers calls after it
 * belong to that entry, so their order matters. The time given with an entry is its age, and it
 * falls from one entry to the next. By the age of their first entries the work orders run from
 * 7001, 12 minutes old, to 7010, nine days old, and a change of ages has to keep that order.
 */
#include "devserver/data/Story.h"
#include "devserver/world/Threads.h"

namespace vz::dev::demo {

namespace {

using namespace Constants;
using namespace std::chrono_literals;
using Origin = CustomMessageStatusType;
using Line = PredefinedTextDisplay;
using std::chrono::days;

// One finding of the inspection. Area, service, tracking item and function repeat the texts of
// rows in DemoJobTemplates.cpp.
struct Deficiency {
    // Not a line of the deficiency itself: addInspectionFindings makes a heading of it.
    QString area;
    QString subLocation;
    QString section;
    QString service;
    QString trackingItem;
    QString function;
    QString rating;
    QString notes;
};

// clang-format off
const Deficiency deficiencies[]{
    {"Lobby", groundFloor.name, lobby.name, entranceGlass.name, "Door glass", "Light Duty", needsWork.name,
     "Hand prints on the inside of both revolving doors."},
    {"Lobby", groundFloor.name, lobby.name, "Clean entrance mats", {}, "Vacuum Specialist", unacceptable.name,
     "Grit has collected under the mats and is scratching the stone. They have not been lifted for at least a week."},
    {"Restroom", groundFloor.name, groundRestrooms.name, "Refill dispensers", "Soap", "Restroom Specialist",
     unacceptable.name, "Two of four were empty at 9 am."},
    {"Restroom", secondFloor.name, "Restrooms", "Polish mirrors and chrome", {}, "Restroom Specialist", needsWork.name},
};

// Appends the deficiency to the story's current entry, one line for each field that is not empty,
// and closes it with a separator. The first deficiency gives eight lines before the separator; the
// last, without tracking item and notes, gives six.
void addDeficiency(Story& story, const Deficiency& deficiency)
{
    // The lines appear in this order. "Daily" can be fixed because all four services have that
    // frequency in their templates.
    const std::pair<QString, QString> fields[]{
        {Line::PT_DEFICIENCY_SERVICEITEM, deficiency.service},
        {Line::PT_DEFICIENCY_TRACKINGITEM, deficiency.trackingItem},
        {Line::PT_DEFICIENCY_SUBLOCATION, deficiency.subLocation},
        {Line::PT_DEFICIENCY_SECTION, deficiency.section},
        {Line::PT_DEFICIENCY_FUNCTION, deficiency.function},
        {Line::PT_DEFICIENCY_FREQUENCY, u"Daily"_s},
        {Line::PT_DEFICIENCY_RATING, deficiency.rating},
        {Line::PT_DEFICIENCY_NOTES, deficiency.notes},
    };
    for (const auto& [key, value] : fields) {
        if (!value.isEmpty())
            story.line(key, {value});
    }
    story.line(Line::PT_DEFICIENCY_DETAIL_SEPARATOR);
}

void addInspectionFindings(World& world)
{
    // A variable rather than a chained temporary, because the loop below adds to the same story.
    Story story(world, inspectionFindings, harborPoint.id, Origin::ORIGIN_TYPE_INSPECTION, cleaning);
    // The score, the report and all the deficiencies go into this first entry. The days are
    // written as days(2), since 2d in C++ is a day of the month and not a duration.
    story.at(groundFloor.id).priority(high).status(scheduled).dueIn(days(2))
        .says(field.personID, 22h, "The lobby and the restrooms fell short today. Please put this right by the next shift.")
        .literalLine("Routine Inspection, score 82.5%").file("Inspection report.pdf");
    // Here area holds the area of the previous row. Lobby opens with the header, the second row
    // adds no heading, Restroom brings the area separator, and the fourth row again adds none.
    // Rows of one area must therefore be adjacent, and the first row needs an area, or it would
    // get no header.
    for (QString area; const Deficiency& deficiency : deficiencies) {
        if (deficiency.area != area)
            story.line(area.isEmpty() ? Line::PT_DEFICIENCY_HEADER : Line::PT_DEFICIENCY_AREA_SEPARATOR, {deficiency.area});
        area = deficiency.area;
        addDeficiency(story, deficiency);
    }
    // Starts a new entry, so the deficiencies have to be complete by now.
    story.says(nightSupervisor.personID, 17h, "I will walk all four with the crew tonight.");
}

// The thread has fourteen entries, four of them made by notes. These are the numbers in
// ceilingLeakEntryCount and ceilingLeakNoteCount, which must change along with it. The lines on
// priority and status name the same values as priority(high) and status(inProgress) at the top.
void addCeilingLeak(World& world)
{
    Story story(world, ceilingLeak, harborPoint.id, Origin::ORIGIN_TYPE_CLIENT, repair);
    // Repeated calls add up: three places and two priorities, high from the provider's list and
    // urgent from the client's. The negative due time makes it 20 hours overdue. Question ids
    // begin with the id of their form, so 5501 and 5601 answer the required first questions of
    // siteAccess and repairDetails. Several values for one question are joined with a comma, as
    // for 5502.
    story.at(secondFloor.id, "6123").at(secondFloor.id, "6121").at("613")
        .priority(high).priority(urgent).status(inProgress).dueIn(-20h)
        .dialogStatus(SP_MESSAGE_STATUS_TYPE_ID_UPDATED, CLIENT_MESSAGE_STATUS_TYPE_ID_OPEN)
        .says(client.personID, 47h, "Water is dripping through the ceiling next to the refrigerator, and two tiles are "
                                    "sagging. We have put a bin underneath and taped off the corner.")
        .answers({siteAccess.id, repairDetails.id},
                 {{5501, "55011"}, {5502, "55021,55023"}, {5503, "Felix Brandt"}, {5601, "56011"}, {5602, "56022"}})
        .notes(dispatch.personID, 46h + 48min).line(lines::priorityChanged, {high.name})
        .says(dispatch.personID, 46h + 45min, "Thank you, Elena. Samuel is on his way and will be with you within the hour.")
        .line(lines::statusChanged, {inProgress.name})
        .says(technician.personID, 45h + 10min, "I took the tiles down and shut off the line to the ice maker on Level 3, "
                                                "which was weeping at the valve. The carpet is extracted and two fans are running.")
        .answers({visitReport.id}, {{5801, "75"}, {5802, "58021"}})
        .notes(technician.personID, 45h, "The valve does not explain that much water. I suspect the terrace drain as well.")
        .answers({laborEstimate.id}, {{5701, "6.5"}, {5702, "57022"}})
        .says(client.personID, 43h).line(lines::forwarded, {"Nadia Rahman"})
        .says(engineer.personID, 41h + 20min, "That drain was relined in the spring.\n\nThe work is under warranty, so please "
                                              "take pictures before anybody opens it.");
    // Has to come before the next says, because entry() gives the entry added last, here the
    // engineer's. The engineer must be in world.people with a primary e-mail.
    story.entry().setOutsideOriginEmailAddress(world.people.value(engineer.personID).card->primaryEmail()->emailAddress());
    // The argument true marks the quote as internal, and further down the billing code; the report
    // in the same entry stays visible to the client.
    story.says(technician.personID, 27h, "The wall has dried well, but the slab near the drain is still damp. Readings attached.")
        .file(leakReport).file(leakQuote, true)
        .notes(manager.personID, 26h + 15min, "Hold the quote until we know whether their warranty covers it.")
        .says(manager.personID, 25h, "We will flood-test the drain tomorrow morning and replace the tiles once the slab is dry.")
        .literalLine("Visit booked for 8:00 AM").literalLine("Billing code R-204", true)
        .says(client.personID, 23h + 30min, "That works. The tenant has visitors at ten, so the fans need to be gone by then.")
        .notes(nightSupervisor.personID, 11h, "The fans are back in the second-floor closet. One has a frayed cord and is tagged.")
        .says(technician.personID, 4h + 5min, "The test confirms it: the drain leaks at the collar. I have sealed it for now.")
        .file("Flood test pictures.pdf")
        .says(client.personID, 50min, "Thank you. When can the new tiles go in? The tenant asked again this morning.")
        .answers({satisfaction.id}, {{5901, "59012"}});
}

void addRequests(World& world)
{
    Story(world, coffeeSpill, harborPoint.id, Origin::ORIGIN_TYPE_CLIENT, cleaning)
        .at(groundFloor.id, lobby.id).dialogStatus(SP_MESSAGE_STATUS_TYPE_ID_NEW, CLIENT_MESSAGE_STATUS_TYPE_ID_NEW)
        .says(client.personID, 12min, "A full carafe went over by the visitor seating. Could somebody treat it before it sets?");

    // Only the client's priority is set, and no staff member writes, as the staff do not see it
    // yet. The chain ends with message(), which gives the message and not the story.
    Story(world, unsentRequest, harborPoint.id, Origin::ORIGIN_TYPE_CLIENT, supplyOrder)
        .priority(whenConvenient).dialogStatus(SP_MESSAGE_STATUS_TYPE_ID_NEW, CLIENT_MESSAGE_STATUS_TYPE_ID_NEW)
        .says(requester.personID, 95min, "The new tenant would like two more bins for paper and one for cans.")
        .message().setSentToServiceProvider(false);

    // Internal throughout: both authors are staff, the priority is the provider's, and clients see
    // neither the type, the status nor the form.
    Story(world, brokenScrubber, harborPoint.id, Origin::ORIGIN_TYPE_SP_INTERNAL, equipment)
        .at(parkingGarage.id).priority(normal).status(waitingForParts).dueIn(days(5))
        .says(nightSupervisor.personID, 9h, "It leaves a wet trail after ten minutes. New squeegee blades did not help.")
        .answers({laborEstimate.id}, {{5701, "2"}})
        .says(technician.personID, 3h, "The recovery hose is cracked. I have ordered one; use the spare machine until then.")
        .file("Parts order.pdf");

    // Overdue like ceilingLeak, and again with a priority from each side.
    Story(world, sharpsContainer, cedarClinic.id, Origin::ORIGIN_TYPE_CLIENT, cleaning)
        .at("631", "6312").priority(emergency).priority(urgent).status(inProgress).dueIn(-26h)
        .says("24", 50h, "It is above the fill line, and the room cannot be used until it has been exchanged.")
        .says(dispatch.personID, 49h, "We have put in a temporary container. The licensed hauler will collect the full one.");
}

// No person wrote these two, so says gets an empty id and the author type is set on the entry
// afterwards. Both are cleaning requests because elmCourt has no other message type.
void addUnsignedOnes(World& world)
{
    Story(world, surveyComment, elmCourt.id, Origin::ORIGIN_TYPE_ANONYMOUS_SURVEY, cleaning)
        .at("622", "6222").dialogStatus(SP_MESSAGE_STATUS_TYPE_ID_NEW, CLIENT_MESSAGE_STATUS_TYPE_ID_NEW)
        .says({}, 53h, "The offices look great, but the microwave has not been wiped inside for days.")
        .literalLine("Overall rating: 3 of 5")
        .entry().setAuthorType(MESSAGE_DETAIL_AUTHOR_TYPE_ANONYMOUS_SURVEY);

    // The reference is used after the temporary Story is gone, so the entry must not be owned by
    // the Story itself.
    MessageDetail& reminder = Story(world, carpetSchedule, elmCourt.id, Origin::ORIGIN_TYPE_JOB_SCHEDULE, cleaning)
        .priority(low).status(scheduled).dueIn(days(6))
        .says({}, 58h, "Extract the carpets on both floors, and agree on a weekend with the client first.").entry();
    reminder.setAuthorType(MESSAGE_DETAIL_AUTHOR_TYPE_JOB_SCHEDULE);
    // Location and position describe the author in place of a person.
    reminder.setAuthorServiceLocation(elmCourt.name);
    reminder.setAuthorPositionType(u"Night Supervisor"_s);
}

void addFiledOnes(World& world)
{
    // The first dialog status is the provider's, the second the client's. Only the client has
    // filed here, so the closing entry is the client's too.
    Story(world, filedByClient, harborPoint.id, Origin::ORIGIN_TYPE_CLIENT, complaint)
        .status(workDone).dialogStatus(SP_MESSAGE_STATUS_TYPE_ID_FILED_BY_CLIENT, CLIENT_MESSAGE_STATUS_TYPE_ID_FILED)
        .says(client.personID, 75h, "Somebody nearly tripped at the north door.")
        .says(dispatch.personID, 70h, "Both mats have been replaced with heavier ones.")
        .says(client.personID, 52h).line(lines::filed);

    // Filed on both sides. A says without text, as at the end, makes an entry that consists only
    // of its line.
    Story(world, filedGraffiti, harborPoint.id, Origin::ORIGIN_TYPE_CLIENT, cleaning)
        .at(parkingGarage.id).priority(normal).status(closed)
        .dialogStatus(SP_MESSAGE_STATUS_TYPE_ID_FILED, CLIENT_MESSAGE_STATUS_TYPE_ID_FILED)
        .says(client.personID, days(9), "There is spray paint on the landing between P1 and P2.")
        .answers({siteAccess.id}, {{5501, "55011"}})
        .says(nightSupervisor.personID, days(8), "It is off, and the wall has a new protective coat.").file("Before and after.pdf")
        .says(manager.personID, days(7)).line(lines::filed);
}
// clang-format on

} // namespace

void addNamedWorkOrders(World& world)
{
    // The calls do not follow the ages strictly: sharpsContainer, 50 hours old, is added after
    // ceilingLeak, which is 47 hours old.
    addFiledOnes(world);
    addUnsignedOnes(world);
    addCeilingLeak(world);
    addInspectionFindings(world);
    addRequests(world);
}

} // namespace vz::dev::demo
