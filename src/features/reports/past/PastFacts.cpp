/*
 * Turns a past inspection and its lines into translated rows and short texts for the screens. The
 * three builders of facts draw on small helpers that settle the special cases in one place:
 * missing names, partial or absent scores and the rating for "not applicable". A line counts as a
 * tracking item when its tracking item name is not empty, and that one test decides which names
 * and rows it gets.
 */
#include "features/reports/past/PastFacts.h"

#include "model/Constants.h"
#include "model/templates/CustomRating.h"
#include "platform/records/Conversions.h"
#include "ui/theme/Texts.h"

#include <cmath>

namespace vz {

namespace {

QString nameText(const Ref<Name>& name)
{
    // A null name, or one with both parts empty, gives an empty text; one filled part is enough.
    return name && !(name->firstName().isEmpty() && name->lastName().isEmpty()) ? name->toString() : QString();
}

QString scoreText(const PastInspection& inspection, double score)
{
    // Partial is tested first, so a partial inspection shows that word even if it has a score.
    if (inspection.partial())
        return Texts::get(u"prompt.Partial"_s);
    if (std::isnan(score))
        return Texts::get(u"prompt.NAshort"_s);
    // Written as the charts' labels are, with two decimals and a point in every language.
    const QString number = fixedDecimal(score, 2);
    // A score of 87.5 reads "87.50" in the number format and "87.50%" in any other.
    return inspection.scoreFormat() == Constants::INSPECTION_SCORE_NUMBER ? number : QString(number + u'%');
}

bool isNotApplicable(const PastInspectionDetail& line)
{
    return line.customRatingID() == CustomRating::NA_RATING_ID;
}

} // namespace

Facts inspectionFacts(const PastInspection& inspection)
{
    // An inspection without a type is shown as internal.
    const bool isExternal = inspection.type() && inspection.type()->id() == Constants::INSPECTION_TYPE_EXTERNAL;
    return {
        {Texts::get(u"heading.InspectedOn"_s), completionText(inspection)},
        {Texts::get(u"heading.InspectedBy"_s), verivezevName(inspection)},
        {Texts::get(u"air.prompt.ServiceScore"_s), scoreText(inspection, inspection.serviceScore())},
        {Texts::get(u"air.prompt.TrackingItemScoreShort"_s), scoreText(inspection, inspection.trackingItemScore())},
        {Texts::get(u"prompt.InspectionType"_s),
         Texts::get(isExternal ? u"inspectiontype.External"_s : u"inspectiontype.Internal"_s)},
    };
}

Facts signOffFacts(const PastInspection& inspection)
{
    // The yes or no below is derived from this text, so a confirmer whose name is blank counts as
    // not confirmed.
    const QString confirmer = nameText(inspection.confirmedBy());
    return {
        {Texts::get(u"heading.SignedOffBy"_s), nameText(inspection.signoffName())},
        {Texts::get(u"heading.SignOffConfirmed"_s), Texts::get(confirmer.isEmpty() ? u"prompt.No"_s : u"prompt.Yes"_s)},
        {Texts::get(u"heading.SignedOffConfirmedBy"_s), confirmer},
        {.name = Texts::get(u"prompt.ClientSignature"_s), .picture = inspection.clientSignaturePath()},
        {.name = Texts::get(u"prompt.VerivezevSignature"_s), .picture = inspection.verivezevSignaturePath()},
    };
}

Facts lineFacts(const PastInspectionDetail& line)
{
    Facts facts;
    // Rows added here appear even when their value is empty; only the rating and the picture are
    // left out when there is nothing to show.
    const auto add = [&](const QString& key, const QString& value, const QString& color = {}) {
        facts.push_back({Texts::get(key), value, color});
    };
    if (isTrackingItem(line))
        add(u"flex.prompt.Name"_s, line.trackingItemName());
    add(u"flex.prompt.Name"_s, line.serviceName());
    // A line that is not applicable takes its translated abbreviation instead of the stored rating
    // name.
    if (const QString rating = isNotApplicable(line) ? ratingAbbreviationOf(line) : line.customRatingName();
        !rating.isEmpty())
        add(u"prompt.Rating"_s, rating, ratingColorOf(line));
    add(u"prompt.Notes"_s, line.notes());
    add(u"prompt.Description"_s, line.description());
    add(u"prompt.Area"_s, line.areaTypeName());
    add(u"prompt.Frequency"_s, line.frequencyName());
    add(u"prompt.Function"_s, line.specialistTypeName());
    add(u"prompt.SubLocation"_s, line.sublocationName());
    add(u"prompt.Section"_s, line.sectionName());
    // A weight of 0 or NaN leaves the value blank instead of showing a figure.
    add(u"air.prompt.Weight"_s,
        line.weight() == 0 || std::isnan(line.weight()) ? QString() : shortestDecimal(line.weight()));
    if (!line.picturePath().isEmpty())
        facts.push_back({.name = Texts::get(u"prompt.Picture"_s), .picture = line.picturePath()});
    return facts;
}

QString completionText(const PastInspection& inspection, bool isBrief)
{
    // The moment is passed on in UTC, and an invalid one gives an empty text.
    const QDateTime moment = inspection.completedDate().toUTC();
    if (!moment.isValid())
        return {};
    return isBrief ? Texts::shortDateTime(moment) : Texts::mediumDateTime(moment);
}

QString verivezevName(const PastInspection& inspection)
{
    return inspection.inspectedBy() ? nameText(inspection.inspectedBy()->name()) : QString();
}

bool isTrackingItem(const PastInspectionDetail& line)
{
    return !line.trackingItemName().isEmpty();
}

QString itemNameOf(const PastInspectionDetail& line)
{
    QString name = isTrackingItem(line) ? line.trackingItemName() : line.serviceName();
    // Each tab or line break becomes one space, so "Floor\tmat" reads "Floor mat" and "\r\n"
    // leaves two spaces.
    return name.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
}

QString rowTextOf(const PastInspectionDetail& line)
{
    // Unlike itemNameOf(), this labels a tracking item as such and keeps any line breaks in the
    // name.
    if (!isTrackingItem(line))
        return line.serviceName();
    return Texts::labelled(Texts::get(u"air.prompt.TrackingItemShort"_s), line.trackingItemName());
}

QString ratingAbbreviationOf(const PastInspectionDetail& line)
{
    // The rating ID decides, whatever abbreviation the line itself carries.
    return isNotApplicable(line) ? Texts::get(u"prompt.NAshort"_s) : line.customRatingAbbreviation();
}

QString ratingColorOf(const PastInspectionDetail& line)
{
    // A line that is not applicable gets the fixed default colour, even if it has one of its own.
    return isNotApplicable(line) ? QString(CustomRating::DEFAULT_COLOR_STRING) : line.colorHex();
}

} // namespace vz
