/*
 * Turns each past inspection detail into the texts, colour and picture of one row, through the
 * table of roles that the constructor hands to RowModel.
 */
#include "features/reports/asyougo/RecentDetails.h"

#include "model/templates/CustomRating.h"
#include "ui/theme/Texts.h"

namespace vz {

namespace {

using Detail = Ref<PastInspectionDetail>;

QString dateLineOf(const Detail& detail)
{
    return Texts::shortDateTime(detail->date().toLocalTime());
}

// Names a section only along with its sublocation: "Lobby" and "Floor" give "Lobby/Floor" after
// the label, "Lobby" alone has no slash, and "Floor" alone gives an empty line.
QString placeLineOf(const Detail& detail)
{
    if (detail->sublocationName().isEmpty())
        return {};
    const QString line = Texts::labelled(Texts::get(u"air.prompt.SubLocationAbbreviation"_s) + u'/'
                                             + Texts::get(u"air.prompt.SectionAbbreviation"_s),
                                         detail->sublocationName());
    return detail->sectionName().isEmpty() ? line : line + u'/' + detail->sectionName();
}

// Settles abbreviation and colour together, so that both roles follow one rule. The detail's own
// abbreviation wins, even with the not-applicable id. That id without an abbreviation gets a
// standard text, and the detail's colour is not used. Otherwise the new rating keeps its defaults.
Ref<CustomRating> ratingOf(const Detail& detail)
{
    auto rating = make<CustomRating>();
    if (!detail->customRatingAbbreviation().isEmpty()) {
        rating->setAbbreviation(detail->customRatingAbbreviation());
        rating->setColorHexString(detail->colorHex());
    } else if (detail->customRatingID() == CustomRating::NA_RATING_ID) {
        rating->setAbbreviation(Texts::get(u"prompt.NAshort"_s));
    }
    return rating;
}

} // namespace

RecentDetails::RecentDetails()
    : RowModel{{"dateLine", dateLineOf},
               {"placeLine", placeLineOf},
               {"abbreviation", [](const Detail& detail) { return ratingOf(detail)->abbreviation(); }},
               {"colorHex", [](const Detail& detail) { return ratingOf(detail)->colorHexString(); }},
               {"picture", &PastInspectionDetail::picture},
               {"hasPicture", [](const Detail& detail) { return !detail->picture().isEmpty(); }},
               {"notes", &PastInspectionDetail::notes}}
{}

} // namespace vz
