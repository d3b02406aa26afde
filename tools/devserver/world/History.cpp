/*
 * Invents a year of inspections and time scans for one location by rolling dice that are seeded
 * afresh for each day. An Inventor first collects the staff, the client's people, the services and
 * the places of the location, then addDay() turns one day at a time into records. The helpers
 * share the day and its dice, so the order of their draws is part of the result: a draw added,
 * dropped or moved changes whatever is drawn after it on that day, but no other day.
 */
#include "devserver/world/History.h"

#include "devserver/world/Dice.h"
#include "devserver/world/World.h"
#include "model/Constants.h"
#include "platform/device/Clock.h"

namespace vz::dev {

namespace {

// Five digits of the Julian day repeat only after 100,000 days, far more than the year that is
// invented. idOf() and locationOf() must agree on this number.
constexpr int dayDigits = 5;
constexpr int daysBetweenInspections = 5;
constexpr int mostServicesInspected = 24;

const QStringList complaints{
    "Missed in the corners and along the edges.",
    "Visible streaks in daylight. Shown to the shift lead.",
    "Not done last night. The crew was one person short.",
    "Build-up of several weeks. Needs a deep clean before the nightly routine can keep it up; the client has "
    "mentioned it twice, so please put it first on Monday's list and send a picture when it is done.",
    "Done in a hurry. Redone while we were on site.",
    "Wrong product used, which left a film.",
};
const QStringList praise{"Much better than last time.", "The client remarked on how good this looks."};
const QStringList typedAnswers{"Nothing to report", "See the notes", "Discussed with the shift lead"};

const QList<std::pair<QString, QStringList>> noteTexts{
    {"cspNotes", {"Walked the building with the night supervisor.", "Good overall. The details need attention."}},
    {"clientNotes", {"Happy with the entrance this week.", "Please keep an eye on the restrooms after lunch."}},
    {"internalNotes", {"Two new starters are on this crew.", "The vacuum needs a new belt."}},
    {"planOfAction", {"Correct the deficiencies by Friday and check again.", "Retrain the crew on detail work."}},
};

// The section is null where a sub-location has none, and both are null for a location without any
// places.
struct Place {
    Ref<SubLocation> subLocation;
    Ref<SubLocationSection> section;
};

QString idOf(const Value& record)
{
    return record[u"id"].to<QString>();
}

class Inventor {
public:
    // People with a null client id are staff and those of the location's own client are its
    // clients; people of other clients go in neither list.
    Inventor(const World& world, const Site& site) : m_world(world), m_location(*site.location)
    {
        for (const Person& person : world.people) {
            if (person.clientID == m_location.clientId())
                m_clients.append(person.card);
            else if (person.clientID.isNull())
                m_staff.append(person.card);
        }
        for (const QString& id : m_location.jobTemplateIDs())
            m_services += world.jobTemplates.value(id)->jobTemplateServices().toQList();
        // Keeps the first services up to the limit. Without the minimum, a shorter list would grow
        // and be filled with null records.
        m_services.resize(std::min<qsizetype>(m_services.size(), mostServicesInspected));
        gatherPlaces();
    }

    // Seeding by location and day makes a day come out the same whichever days were invented
    // before it. The location's id also shifts the rhythm of the inspections: location 12 has one
    // on day 2460313, as 2460325 divides by 5, while location 13 has its own a day earlier.
    void addDay(History& history, QDate day)
    {
        m_day = day;
        m_dice = Dice(m_location.id().toInt(), day.toJulianDay());
        if ((day.toJulianDay() + m_location.id().toInt()) % daysBetweenInspections == 0)
            history.inspections.append(inspection());
        // Qt counts Monday as 1 and Saturday as 6, so only weekdays have a shift.
        if (day.dayOfWeek() < Qt::Saturday)
            history.scans += shift();
    }

private:
    void gatherPlaces()
    {
        for (const QString& id : m_location.subLocationTemplateIDs()) {
            for (const auto& subLocation : m_world.subLocationTemplates.value(id)->subLocations()) {
                for (const auto& section : subLocation->sections())
                    m_places.append({subLocation, section});
                if (subLocation->sections().isEmpty())
                    m_places.append({subLocation});
            }
        }
        // The empty place gives pick() something to return, as it needs at least one item.
        if (m_places.isEmpty())
            m_places.append(Place());
    }

    QString dayID() const { return History::idOf(m_location.id(), m_day); }

    // Needs at least one member of staff, who is picked as the uploader. Whether the inspection is
    // partial is settled before the services are rated, because that decides which of them may
    // stay unrated.
    UploadedInspection inspection()
    {
        UploadedInspection made{
            .id = dayID(),
            .serviceLocationID = m_location.id(),
            .uploadedByID = m_dice.pick(m_staff)->id(),
            .completedDate = QDateTime(m_day, QTime(m_dice.between(8, 17), m_dice.between(0, 59)), Qt::UTC),
        };
        const bool isPartial = m_dice.chance(10);
        const bool isExternal = m_dice.chance(60);
        made.fields.insert(u"partial"_s, isPartial ? u"true"_s : u"false"_s);
        made.fields.insert(u"typeid"_s,
                           isExternal ? Constants::INSPECTION_TYPE_EXTERNAL : Constants::INSPECTION_TYPE_INTERNAL);
        for (const auto& [field, texts] : noteTexts) {
            if (m_dice.chance(60))
                made.fields.insert(field, m_dice.pick(texts));
        }
        rateServices(made, isPartial);
        answerQuestions(made);
        // The empty entry is what makes the signature exist: fileOf() paints one for an entry
        // without bytes, but returns nothing where there is no entry.
        made.signatures.insert(UploadedInspection::verivezevSignatureID, {});
        if (isExternal && !m_clients.isEmpty())
            signOff(made);
        return made;
    }

    void rateServices(UploadedInspection& made, bool isPartial)
    {
        // One draw for the whole inspection, so that some visits go worse than others. The
        // service's id adds 0 to 20 to it in steps of 5: for id 12, 84 % 5 is 4, which adds 20,
        // and with a trouble of 10 the service is deficient 30 times in 100.
        const int trouble = m_dice.between(0, 18);
        for (const auto& service : std::as_const(m_services)) {
            const Place place = m_dice.pick(m_places);
            UploadedDetail detail{service->jobTemplateServiceID(), {}, idOf(place.subLocation), idOf(place.section)};
            // A service that is passed over in a partial inspection is still listed, but without a
            // rating, and its tracking items are left out altogether.
            if (isPartial && m_dice.chance(40)) {
                made.details.append(detail);
                continue;
            }
            // Some services go wrong more often than others, or no top ten would stand out.
            const int risk = trouble + service->jobTemplateServiceID().toInt() * 7 % 5 * 5;
            rate(made, detail, *service, risk);
            // The tracking items reuse the detail with their own id filled in. rate() works on a
            // copy, so the rating, notes and picture of one do not carry over to the next.
            for (const auto& item : service->trackingItems()) {
                detail.trackingItemID = item->id();
                if (m_dice.chance(60))
                    rate(made, detail, *service, risk / 2);
            }
        }
    }

    void rate(UploadedInspection& made, UploadedDetail detail, const JobTemplateService& service, int risk)
    {
        // Decides first whether the rating is deficient and then picks among the ratings of that
        // kind, so the scale must have at least one of the kind that was drawn. A risk of 0 never
        // gives a deficiency.
        const bool isDeficient = m_dice.chance(risk);
        auto ratings = m_world.ratingScales.value(service.customRatingTemplateID())->customRatings().values();
        ratings.removeIf([&](const auto& rating) { return rating->deficient() != isDeficient; });
        const int last = int(ratings.size()) - 1;
        // The lower of two draws favours the front of the list. Of four ratings the first comes up
        // 7 times in 16 and the last once in 16.
        detail.ratingID = ratings[std::min(m_dice.between(0, last), m_dice.between(0, last))]->id();

        // At most one of these branches applies, so a rating that is replaced by the one for not
        // applicable carries no praise.
        if (isDeficient && m_dice.chance(80))
            detail.notes = m_dice.pick(complaints);
        else if (!isDeficient && m_dice.chance(8))
            detail.notes = m_dice.pick(praise);
        else if (!isDeficient && m_dice.chance(4))
            detail.ratingID = CustomRating::NA_RATING_ID;

        if (isDeficient && m_dice.chance(60)) {
            // The detail is appended only below, so this is its position counted from 1 and made
            // negative: the third detail gets picture -3. That keeps the ids apart within an
            // inspection, and fileOf() looks for ids below 0 among the pictures.
            detail.pictureID = -int(made.details.size() + 1);
            made.pictures.insert(detail.pictureID, {});
        }
        made.details.append(detail);
    }

    void answerQuestions(UploadedInspection& made)
    {
        made.fields.insert(u"CQT"_s, m_location.dynamicInspectionTemplateIDs().toQList().join(u','));
        // A required question is answered without a draw; the others are answered three times in
        // four.
        for (const QString& id : m_location.dynamicInspectionTemplateIDs()) {
            for (const auto& question : m_world.questionTemplates.value(id)->questions()) {
                if (question->required() || m_dice.chance(75))
                    made.answers.insert(QString::number(question->id()), answerTo(*question));
            }
        }
    }

    QString answerTo(const DynamicQuestion& question)
    {
        // A choice is answered with the id of one of its answers, not with its text.
        if (question.isChoice())
            return m_dice.pick(question.possibleAnswers())->id();
        const bool isNumeric = question.type() == DynamicQuestion::QUESTION_TYPE_NUMERIC;
        return isNumeric ? QString::number(m_dice.between(1, 6)) : m_dice.pick(typedAnswers);
    }

    void signOff(UploadedInspection& made)
    {
        // The caller has checked that there is a client to pick. The last name stored here also
        // seeds the painted signature in fileOf().
        const auto client = m_dice.pick(m_clients);
        made.fields.insert(u"approvedByFirstName"_s, client->name()->firstName());
        made.fields.insert(u"approvedByLastName"_s, client->name()->lastName());
        made.signatures.insert(UploadedInspection::clientSignatureID, {});
        if (m_dice.chance(50))
            made.confirmedByID = client->id();
    }

    /// An evening's crew comes in one by one, and leaves so. The last of the staff are those who clean.
    QList<Ref<TimeTrackingEntry>> shift()
    {
        // Three people where there are more than ten places, otherwise two, or the whole staff if
        // it is smaller than that.
        const auto crew = m_staff.last(std::min<qsizetype>(m_staff.size(), m_places.size() > 10 ? 3 : 2));
        const auto supervisor = m_dice.pick(m_staff);
        QList<Ref<TimeTrackingEntry>> scans;
        // Each person scans 1 to 19 minutes after the one before. Three people take at most 57
        // minutes, so the scans run in order of time and the last one still falls on the same day.
        for (const auto& [type, hour] : {std::pair(Constants::TIME_TRACKING_ENTRY_TYPE_ID_IN, 17),
                                         std::pair(Constants::TIME_TRACKING_ENTRY_TYPE_ID_OUT, 22)}) {
            QDateTime moment(m_day, QTime(hour, 0));
            for (const auto& person : crew) {
                moment = moment.addSecs(60 * m_dice.between(1, 19));
                const auto scan = scanOf(*person, *supervisor, m_dice.pick(m_places));
                // The running number goes on from the arrivals to the departures. A crew of three
                // gets 0 to 5, so the suffix stays one digit long.
                scan->setTimeTrackingEntryID(dayID() + QString::number(scans.size()));
                scan->setTimeTrackingTypeID(m_dice.chance(3) ? Constants::TIME_TRACKING_ENTRY_TYPE_ID_UNSPECIFIED
                                                             : type);
                scan->dateTimeValues()->setDate(moment);
                scans.append(scan);
            }
        }
        return scans;
    }

    // Copies the names beside the ids, and leaves out the sub-location or section that the place
    // lacks.
    static Ref<TimeTrackingEntry> scanOf(const PersonBase& badge, const PersonBase& scanner, const Place& place)
    {
        auto scan = make<TimeTrackingEntry>();
        scan->setBadgeID(badge.id());
        scan->setBadgeFirstName(badge.name()->firstName());
        scan->setBadgeLastName(badge.name()->lastName());
        scan->setScannerID(scanner.id());
        scan->setScannerFirstName(scanner.name()->firstName());
        scan->setScannerLastName(scanner.name()->lastName());
        if (place.subLocation) {
            scan->setSubLocationID(place.subLocation->id());
            scan->setSubLocationName(place.subLocation->name());
        }
        if (place.section) {
            scan->setSectionID(place.section->id());
            scan->setSectionName(place.section->name());
        }
        return scan;
    }

    // Both references point into the world's data, which has to stay in place while the Inventor
    // is in use.
    const World& m_world;
    const ServiceLocation& m_location;
    QList<Ref<PersonBase>> m_staff;
    QList<Ref<PersonBase>> m_clients;
    QList<Ref<JobTemplateService>> m_services;
    QList<Place> m_places;
    QDate m_day;
    // The seed here is a mere start value, because addDay() sets the day and the dice before
    // anything is drawn.
    Dice m_dice{0, 0};
};

} // namespace

// Location 12 on day 2460313 gives 1260313.
QString History::idOf(const QString& locationID, QDate day)
{
    return locationID + QString::number(day.toJulianDay()).right(dayDigits);
}

// Cuts the day's digits off again, so 1260313 gives 12 whatever the length of the location's id.
QString History::locationOf(const QString& inspectionID)
{
    return inspectionID.left(inspectionID.size() - dayDigits);
}

// An unknown location has an empty history. The days start at today's date a year ago and stop
// before today, oldest first, which gives both lists their order.
History inventHistory(const World& world, const QString& locationID)
{
    History history;
    if (!world.sites.contains(locationID))
        return history;
    Inventor inventor(world, world.sites.value(locationID));
    const QDate today = Clock::current().now().date();
    for (QDate day = today.addYears(-1); day < today; day = day.addDays(1))
        inventor.addDay(history, day);
    return history;
}

} // namespace vz::dev
