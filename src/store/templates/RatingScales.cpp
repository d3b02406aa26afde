/*
 * Stores rating scales with their ratings and reads them back in three shapes: lists of ratings by
 * scale id, scales by id, and a plain list of scales. The three readers share one query,
 * readRatings, which returns a flat row for each rating; two of them use scalesOf to fold those
 * rows into scales. Each reader also adds a not-applicable rating that does not come from the
 * query. The folding relies on the query's sort order, so the two must be changed together.
 */
#include "store/InspectionDAO.h"

#include "model/templates/CustomRating.h"
#include "store/sql/Database.h"
#include "store/sql/IdList.h"
#include "store/templates/NotApplicableRating.h"

namespace vz {
namespace {

// Used by getCustomRatingTemplates alone; the other two readers keep the order that
// makeNotApplicableRating gives.
constexpr int notApplicableMarkAllOrder = 10;

/// One row for each rating, scale by scale.
SQLResult readRatings(const QString& serviceLocationID, const List<QString>& jobTemplateIDs)
{
    // A NULL location selects the ratings of all scales, and the job templates are then ignored.
    // With a location, a scale counts if a service of one of the given job templates uses it
    // there. The IN test keeps a scale used by several services from being repeated, as a join
    // would. A scale without ratings yields no row, so the readers do not return it.
    return Database::current().read(
        uR"(SELECT customRatingTemplateID AS scaleID, scale.name AS scaleName, scale.description AS scaleDescription,
                   defaultMarkAllRating, customRatingID AS id, rating.name, abbreviation, colorHexString, percentage,
                   deficient, orderid
            FROM customRating rating JOIN customRatingTemplate scale USING (customRatingTemplateID)
            WHERE ?1 IS NULL
               OR customRatingTemplateID IN (SELECT customRatingTemplateID
                                             FROM sljobtemplate JOIN service USING (jobtemplateid)
                                             WHERE serviceLocationID = ?1
                                               AND jobtemplateid IN (SELECT value FROM json_each(?2)))
            ORDER BY scaleID, orderid, id)"_s,
        {serviceLocationID, jobTemplateIDs});
}

// Expects the rows of a scale to be next to each other, as the sort by scaleID ensures; otherwise
// a scale would come out in several pieces. For rows of scales A, A, B it returns A with two
// ratings and B with one, plus the shared not-applicable rating in both.
RefList<CustomRatingTemplate> scalesOf(const SQLResult& rows, const Ref<CustomRating>& notApplicable)
{
    RefList<CustomRatingTemplate> scales;
    // The outer loop has no step of its own. The inner loop moves the row on, and since the
    // scale's id comes from the current row, it takes at least that one.
    for (auto row = rows.begin(); row != rows.end();) {
        const auto scale = make<CustomRatingTemplate>();
        scale->setId(row->text("scaleID"));
        scale->setName(row->text("scaleName"));
        scale->setDescription(row->text("scaleDescription"));
        scale->setDefaultCustomRatingID(row->text("defaultMarkAllRating"));

        // The scales hold the same not-applicable object, so a later change to it shows in each of
        // them.
        Map<Ref<CustomRating>> ratings{{notApplicable->id(), notApplicable}};
        for (; row != rows.end() && row->text("scaleID") == scale->id(); ++row)
            ratings.insert(row->text("id"), row->record<CustomRating>());
        scale->setCustomRatings(std::move(ratings));
        scales.append(scale);
    }
    return scales;
}

} // namespace

// Ratings are deleted by scale before the inserts, so one that was dropped from a scale does not
// linger. The scale row itself is replaced in place.
void InspectionDAO::saveCustomRatingTemplates(Batch& batch, const RefList<CustomRatingTemplate>& templates) const
{
    batch.add(u"DELETE FROM customRating WHERE customRatingTemplateID IN (SELECT value FROM json_each(?))"_s,
              {idsOf(templates)});
    auto& scaleRows =
        batch.addRepeated(uR"(INSERT OR REPLACE INTO customRatingTemplate (customRatingTemplateID, name, description,
                                                         defaultMarkAllRating)
            VALUES (?, ?, ?, ?))"_s);
    auto& ratingRows = batch.addRepeated(
        uR"(INSERT OR REPLACE INTO customRating (customRatingID, customRatingTemplateID, name, abbreviation,
                                                 colorHexString, percentage, deficient, orderid)
            VALUES (?, ?, ?, ?, ?, ?, ?, ?))"_s);

    for (const auto& scale : templates) {
        scaleRows.addRow({scale->id(), scale->name(), scale->description(), scale->defaultCustomRatingID()});
        for (const auto& rating : scale->customRatings()) {
            ratingRows.addRow({rating->id(), scale->id(), rating->name(), rating->abbreviation(),
                               rating->colorHexString(), rating->percentage(), rating->deficient(), rating->orderID()});
        }
    }
}

Map<RefList<CustomRating>> InspectionDAO::getCustomRatingMap(const QString& serviceLocationID,
                                                             const List<QString>& jobTemplateIDs) const
{
    Map<RefList<CustomRating>> scales;
    // The first row of a scale creates its list, and the query's order carries over into it.
    for (const Row& row : readRatings(serviceLocationID, jobTemplateIDs))
        scales[row.text("scaleID")].append(row.record<CustomRating>());

    const auto notApplicable = makeNotApplicableRating();
    // Appending works through a const reference because a RefList is a handle to shared contents.
    // It happens after the rows are read, so the not-applicable rating ends up last in each list.
    for (const auto& ratings : std::as_const(scales))
        ratings.append(notApplicable);
    return scales;
}

Map<Ref<CustomRatingTemplate>> InspectionDAO::getCustomRatingTemplateMap(const QString& serviceLocationID,
                                                                         const List<QString>& jobTemplateIDs) const
{
    Map<Ref<CustomRatingTemplate>> scales;
    for (const auto& scale : scalesOf(readRatings(serviceLocationID, jobTemplateIDs), makeNotApplicableRating()))
        scales.insert(scale->id(), scale);
    return scales;
}

RefList<CustomRatingTemplate> InspectionDAO::getCustomRatingTemplates(const QString& serviceLocationID,
                                                                      const List<QString>& jobTemplateIDs) const
{
    const auto notApplicable = makeNotApplicableRating();
    // The order is set before the scales are built, so they all show the rating at 10.
    notApplicable->setOrderID(notApplicableMarkAllOrder);
    return scalesOf(readRatings(serviceLocationID, jobTemplateIDs), notApplicable);
}

} // namespace vz
