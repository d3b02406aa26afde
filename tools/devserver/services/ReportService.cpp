/*
 * Computes reports over the inspections of one location: average scores, rated details, the most
 * frequent deficiencies, time tracking and past inspections with their pictures. Most requests are
 * turned into a Scope, which first selects whole inspections in inspectionsOf and then single
 * details within them. Inspections come from two places, the location's history and those uploaded
 * to the World, and are merged on each request. Archive supplies the ratings, services and
 * finished lines for the stored details.
 */
#include "devserver/Paths.h"
#include "devserver/Router.h"
#include "devserver/services/Services.h"
#include "devserver/world/Archive.h"
#include "devserver/world/Paintings.h"
#include "model/Constants.h"
#include "model/ServerContract.h"
#include "model/reports/AverageInspectionReport.h"
#include "platform/device/Clock.h"

namespace vz::dev {

namespace {

using OptionalID = std::optional<QString>;

constexpr double goalPercentage = 85;
constexpr double highestNumberScore = 5;
constexpr int topCount = 10;

// A missing choice admits everything, but a choice that is present and empty admits only an empty
// ID.
bool admits(const OptionalID& wanted, const QString& id)
{
    return !wanted || *wanted == id;
}

// Where the target month is too short, Qt takes its last day: one month before 31 March is the
// last day of February.
QDateTime monthsAgo(int months)
{
    return Clock::current().now().addMonths(-months);
}

/// The inspections and the details of them that a report is about.
struct Scope {
    // Neither covers() looks at the location; inspectionsOf compares it. The methods below fill
    // this struct by position, so the order of the fields matters.
    QString locationID;
    OptionalID sublocationID;
    OptionalID sectionID;
    OptionalID serviceID;
    OptionalID trackingItemID; ///< Without one, only the services' own details count.
    bool internal = true;
    bool external = true;
    // When false, partial inspections are left out altogether.
    bool partial = true;
    // An inspection completed exactly at this moment is already too old. A null value sets no
    // limit.
    QDateTime since;

    bool covers(const UploadedInspection& inspection) const
    {
        return (inspection.isExternal() ? external : internal) && (partial || !inspection.isPartial())
               && (since.isNull() || inspection.completedDate > since);
    }

    // The tracking item is compared differently from the other IDs. Without a choice it does not
    // admit every item but only details whose own tracking item ID is empty.
    bool covers(const UploadedDetail& detail) const
    {
        return admits(sublocationID, detail.sublocationID) && admits(sectionID, detail.sectionID)
               && admits(serviceID, detail.jobTemplateServiceID)
               && trackingItemID.value_or(QString()) == detail.trackingItemID;
    }
};

// The number of inspections is the number of fractions, so an inspection without any weighted
// rating is not counted. The scores keep the order of the list they come from.
Ref<AverageInspectionReport> reportOf(const QList<std::pair<QDateTime, double>>& fractions, double fullScore)
{
    auto report = make<AverageInspectionReport>();
    report->setScores({});
    for (const auto& [date, fraction] : fractions)
        report->scores().append(make<AverageInspectionScore>(date, fraction * fullScore));
    report->setNumInspections(double(fractions.size()));
    report->setServiceLocationGoal(goalPercentage);
    return report;
}

class ReportService {
public:
    explicit ReportService(World& world) : m_world(world) {}

    // Same as serviceAverages with onlyRated off, so partial inspections count only if one of the
    // two unrated flags is set.
    Value averages(const QString& providerID, const QString& locationID, const OptionalID& sublocationID,
                   const OptionalID& sectionID, const OptionalID& serviceID, const OptionalID& trackingItemID,
                   bool unratedAsDefault, bool unratedAsNA, bool internal, bool external, int months, bool flag)
    {
        return serviceAverages(providerID, locationID, sublocationID, sectionID, serviceID, trackingItemID,
                               unratedAsDefault, unratedAsNA, false, internal, external, months, flag);
    }

    // Any of the three rating flags lets partial inspections in. Only unratedAsDefault also goes
    // on to the scoring, where it affects which rating a detail gets.
    Value serviceAverages(const QString& providerID, const QString& locationID, const OptionalID& sublocationID,
                          const OptionalID& sectionID, const OptionalID& serviceID, const OptionalID& trackingItemID,
                          bool unratedAsDefault, bool unratedAsNA, bool onlyRated, bool internal, bool external,
                          int months, bool)
    {
        checkProvider(providerID);
        const auto fractions = scoresOf({locationID, sublocationID, sectionID, serviceID, trackingItemID, internal,
                                         external, unratedAsDefault || unratedAsNA || onlyRated, monthsAgo(months)},
                                        unratedAsDefault);
        auto forms = Object::create({{Constants::INSPECTION_SCORE_PERCENTAGE, reportOf(fractions, 100)}});
        // The percentage report is part of every answer. The number report joins it only if the
        // location is known and displays its scores as numbers.
        const auto location = m_world.sites.value(locationID).location;
        if (location && location->inspectionScoreDisplayTypeID() == Constants::INSPECTION_SCORE_NUMBER)
            forms->append(Constants::INSPECTION_SCORE_NUMBER, reportOf(fractions, highestNumberScore));
        return forms;
    }

    Value serviceDetails(const QString& providerID, const QString& locationID, const QString& serviceID,
                         const OptionalID& trackingItemID, const OptionalID& sublocationID, const OptionalID& sectionID,
                         bool unratedAsDefault, bool unratedAsNA, bool onlyRated, bool internal, bool external,
                         int months, bool withPictures)
    {
        checkProvider(providerID);
        const Scope scope{locationID,       sublocationID, sectionID, serviceID,
                          trackingItemID,   internal,      external,  unratedAsDefault || unratedAsNA || onlyRated,
                          monthsAgo(months)};
        const Archive archive(m_world);
        const RefList<PastInspectionDetail> lines;
        for (const UploadedInspection& inspection : inspectionsOf(scope)) {
            // The loop runs by index because the archive is asked for a line by its position in
            // the inspection. The position must therefore be the one in the full list, not in the
            // filtered one.
            for (qsizetype index = 0; index < inspection.details.size(); ++index) {
                const UploadedDetail& detail = inspection.details[index];
                // Details without a rating are left out whatever the flags say; here the flags
                // only decide whether partial inspections are looked at.
                if (scope.covers(detail) && !detail.ratingID.isEmpty())
                    lines.append(archive.lineOf(inspection, index, withPictures));
            }
        }
        return lines;
    }

    // Counts deficient ratings by the name of the service, so services that share a name share a
    // count. Having no tracking item in the scope, it leaves out details that belong to one.
    Value topTen(const QString& providerID, const QString& locationID, const OptionalID& sublocationID,
                 const OptionalID& sectionID, bool internal, bool external, int months, bool partial)
    {
        checkProvider(providerID);
        const Scope scope{locationID, sublocationID, sectionID, {}, {}, internal, external, partial, monthsAgo(months)};
        const Archive archive(m_world);
        Map<int> counts;
        for (const UploadedInspection& inspection : inspectionsOf(scope)) {
            for (const UploadedDetail& detail : inspection.details) {
                if (const auto rating = archive.ratingOf(detail); rating && rating->deficient() && scope.covers(detail))
                    ++counts[archive.serviceOf(detail)->name()];
            }
        }
        // Drops the lowest count until ten are left, so twelve names take two rounds. On a tie the
        // first of the lowest in map order goes.
        while (counts.size() > topCount)
            counts.erase(std::min_element(counts.cbegin(), counts.cend()));
        return counts;
    }

    Value timeTracking(const QString& providerID, const QString& locationID, const OptionalID& sublocationID,
                       const OptionalID& sectionID, const QString& /*divisionIDs*/, const OptionalID& /*levelIDs*/,
                       int months, bool mostRecentFirst)
    {
        checkProvider(providerID);
        // The limit is the end of that day, so the day itself is excluded. With one month on 15
        // June, the first scan kept is from 16 May.
        const QDateTime since = monthsAgo(months).date().endOfDay();
        // This is a copy, so filtering and reversing it leave the stored history as it is.
        auto scans = m_world.historyOf(locationID).scans;
        scans.removeIf([&](const auto& scan) {
            return !admits(sublocationID, scan->subLocationID()) || !admits(sectionID, scan->sectionID())
                   || scan->dateTimeValues()->date() <= since;
        });
        // Reversing relies on the history being stored oldest first. It has to happen before the
        // cut below, which would otherwise keep the oldest entries instead of the newest.
        if (mostRecentFirst)
            std::ranges::reverse(scans);
        return RefList<TimeTrackingEntry>::from(scans.mid(0, Constants::TIME_TRACKING_ENTRY_AMOUNT_LIMIT));
    }

    // Applies no time limit and includes partial inspections, as the scope's defaults stand. The
    // cut follows the sorting, so the newest ones are kept; a count of -1 returns them all.
    Value pastInspections(const QString& locationID, bool internal, bool external, bool withPictures, int count)
    {
        const Archive archive(m_world);
        const RefList<PastInspection> rows;
        for (const auto& inspection : inspectionsOf({locationID, {}, {}, {}, {}, internal, external}).mid(0, count))
            rows.append(archive.summaryOf(inspection, withPictures));
        return rows;
    }

    // Unlike serviceDetails, this returns a line for every detail of the inspection, rated or not.
    Value detailsAndQuestions(const QString& providerID, const QString& inspectionID, bool withPictures)
    {
        checkProvider(providerID);
        const UploadedInspection inspection = inspectionWith(inspectionID);
        const Archive archive(m_world);
        const RefList<PastInspectionDetail> lines;
        for (qsizetype index = 0; index < inspection.details.size(); ++index)
            lines.append(archive.lineOf(inspection, index, withPictures));
        return Object::create({{u"details"_s, lines}, {u"questions"_s, archive.questionsOf(inspection)}});
    }

    void sendPicture(const Form& form, const Reply& reply)
    {
        if (!m_world.people.contains(requiredField(form, u"personID"_s)))
            throw Refusal{u"There is no such person."_s};
        // An unknown inspection already ends the request inside inspectionWith. An empty file is
        // treated as a missing picture, so no image reply goes out without content.
        const QByteArray picture =
            fileOf(inspectionWith(requiredField(form, u"inspectionID"_s)), requiredNumber(form, u"fileID"_s));
        if (picture.isEmpty())
            throw Refusal{u"There is no such picture."_s, 404};
        reply({200, "image/jpeg", picture});
    }

private:
    void checkProvider(const QString& providerID) const
    {
        if (providerID != m_world.serviceProviderID)
            throw BadRequest{u"the service provider is unknown"_s};
    }

    /// The newest first.
    QList<UploadedInspection> inspectionsOf(const Scope& scope)
    {
        // The sum is a new list, so the filter below does not touch the World. Uploaded
        // inspections are not kept by location, which is why the location is compared for each of
        // them.
        auto inspections = m_world.historyOf(scope.locationID).inspections + m_world.inspections;
        inspections.removeIf(
            [&](const auto& each) { return each.serviceLocationID != scope.locationID || !scope.covers(each); });
        // The stable sort keeps inspections with equal dates in the order of the sum, those from
        // the history first.
        std::ranges::stable_sort(inspections, std::greater(), &UploadedInspection::completedDate);
        return inspections;
    }

    // The history to search is found from the ID alone, since callers pass no location. Uploaded
    // inspections are searched first and win if both lists hold the ID. The result is a copy,
    // because the lists searched last only as long as the loop.
    UploadedInspection inspectionWith(const QString& id)
    {
        const auto& history = m_world.historyOf(History::locationOf(id));
        for (const auto& inspections : {m_world.inspections, history.inspections}) {
            if (const auto found = std::ranges::find(inspections, id, &UploadedInspection::id);
                found != inspections.end())
                return *found;
        }
        throw Refusal{u"There is no such inspection."_s, 404};
    }

    /// The weighted average of each inspection that has one, as a fraction.
    QList<std::pair<QDateTime, double>> scoresOf(const Scope& scope, bool unratedAsDefault)
    {
        const Archive archive(m_world);
        QList<std::pair<QDateTime, double>> fractions;
        for (const UploadedInspection& inspection : inspectionsOf(scope)) {
            double sum = 0;
            double weights = 0;
            for (const UploadedDetail& detail : inspection.details) {
                // A detail without a rating adds neither to the sum nor to the weights, so it does
                // not pull the average down. Weights of 2 and 1 with ratings of 1.0 and 0.4 give
                // 2.4 / 3 = 0.8.
                if (const auto rating = archive.ratingOf(detail, unratedAsDefault); rating && scope.covers(detail)) {
                    const double weight = archive.serviceOf(detail)->weight();
                    sum += weight * rating->percentage();
                    weights += weight;
                }
            }
            // Without this check, an inspection with no matching rating, or with weights of zero
            // only, would divide by zero.
            if (weights > 0)
                fractions.emplaceBack(inspection.completedDate, sum / weights);
        }
        return fractions;
    }

    World& m_world;
};

} // namespace

void addReportService(Router& router, World& world)
{
    const auto service = std::make_shared<ReportService>(world);
    // Binds the destination and the shared service once, so that each report below needs only its
    // name and method.
    const auto offer = [&](const QString& name, auto method) {
        router.addOperation(destinations::download, name, service, method);
    };
    offer(u"getAverageInspectionReport"_s, &ReportService::averages);
    offer(u"getAverageInspectionReportForService"_s, &ReportService::serviceAverages);
    offer(u"getInspectionDetailsForService"_s, &ReportService::serviceDetails);
    offer(u"getTopTenReport"_s, &ReportService::topTen);
    offer(u"getTimeTrackingReport"_s, &ReportService::timeTracking);
    offer(u"getPastInspectionsV2"_s, &ReportService::pastInspections);
    offer(u"getInspectionDetailsAndQuestions"_s, &ReportService::detailsAndQuestions);
    router.addEndpoint("GET", paths::pastPicture, service, &ReportService::sendPicture);
}

} // namespace vz::dev
