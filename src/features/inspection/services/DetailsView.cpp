/*
 * Shows the committed entries of one item and edits them in place, so a change here is followed by
 * a request to save. initialize() has to run first, since it supplies the item, its scale and the
 * rows that the other methods use. The row methods ignore a row that the model no longer holds.
 * Leaving goes through goBack(), which removes empty entries before the view is popped.
 */
#include "features/inspection/services/DetailsView.h"

#include "shell/DERurederar.h"
#include "shell/pictures/CameraImageView.h"

namespace vz {
namespace {

using Detail = Ref<InspectionDetail>;

QString placeOf(const Detail& detail)
{
    const QString sublocation = detail->subLocation() ? detail->subLocation()->name() : QString();
    const QString section = detail->section() ? detail->section()->name() : QString();
    // "Lobby" with "Desk" gives "Lobby / Desk" and "Lobby" alone stays as it is, while a section
    // without a sublocation gives an empty text.
    return sublocation.isEmpty() || section.isEmpty() ? sublocation : sublocation + u" / "_s + section;
}

Ref<CustomRating> ratingOf(const Detail& detail)
{
    // An unrated entry gets a default rating, so that the label and color roles never dereference
    // null.
    return detail->rating() ? detail->rating() : make<CustomRating>();
}

} // namespace

DetailsView::DetailsView()
    : m_details{{"place", placeOf},
                {"notes", &InspectionDetail::notes},
                {"imageURL", &InspectionDetail::imageURL},
                {"offersPictures", [](const Detail&) { return offersPictures(); }},
                {"ratings", [this](const Detail&) { return m_scale.chips(); }},
                {"hasRating", [](const Detail& detail) { return detail->isRated(); }},
                {"ratingIndex", [this](const Detail& detail) { return m_scale.positionOf(detail->rating()); }},
                {"ratingLabel", [](const Detail& detail) { return ratingOf(detail)->abbreviation(); }},
                {"ratingColor", [](const Detail& detail) { return ratingOf(detail)->colorHexString(); }}}
{}

void DetailsView::rate(int row, int position)
{
    if (!m_details.holds(row))
        return;
    m_details.at(row)->setRating(m_scale.at(position));
    app().saveSoon();
}

void DetailsView::openNotes(int row)
{
    if (!m_details.holds(row))
        return;
    editNotes(*m_item, m_details.at(row));
}

void DetailsView::openPicture(int row, QQuickItem* cameraButton)
{
    if (!m_details.holds(row))
        return;
    const Detail detail = m_details.at(row);
    if (detail->imageURL().isEmpty()) {
        // The callback holds the entry itself and not its row, so a picture that arrives late
        // still reaches the right entry after rows have moved.
        showMenu(cameraButton, pictureSources([detail](const QString& path) {
                     detail->setImageURL(path);
                     app().saveSoon();
                 }));
    } else {
        push(routes::cameraImage({.detail = detail, .isCommitted = true}));
    }
}

void DetailsView::deleteDetail(int row)
{
    if (!m_details.holds(row))
        return;
    m_item->details().removeAt(row);
    app().saveSoon();
    // With the last entry gone there is nothing left to show, so the view closes itself.
    if (m_item->details().isEmpty())
        goBack();
}

void DetailsView::goBack()
{
    const RefList<InspectionDetail> details = m_item->details();
    bool hasRemoved = false;
    // Walking backwards keeps the indexes still to be visited valid, because a removal shifts only
    // the entries behind it.
    for (int index = details.size() - 1; index >= 0; --index) {
        if (!details.at(index)->hasContent()) {
            details.removeAt(index);
            hasRemoved = true;
        }
    }
    if (hasRemoved)
        app().saveSoon();
    m_item->serviceUpdated();
    pop();
}

void DetailsView::initialize()
{
    m_item = viewData(routes::details);
    // The scale must be set before the rows are followed, because the rating roles read it for
    // each row.
    m_scale = scaleOf(m_item->customRatingTemplateID());
    m_details.follow(m_item->details());
    emit loaded();
}

} // namespace vz
