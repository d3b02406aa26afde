/*
 * Drives a list whose rows are services or tracking items, both held as ServiceBase. A row action
 * checks that the row exists, makes its item current through take(), and then changes the pending
 * entry or opens another screen. A new rating is also carried to the other level by linkRatings(),
 * unless the settings disconnect the two. Derived views fill the rows through show().
 */
#include "features/inspection/services/RatedItemsView.h"

#include "features/inspection/services/DetailsView.h"
#include "features/inspection/services/PendingRatings.h"
#include "features/inspection/services/TrackingItemsView.h"
#include "session/AppData.h"
#include "shell/InspectionEvents.h"
#include "shell/pictures/CameraImageView.h"
#include "ui/navigation/PopUp.h"
#include "ui/theme/Texts.h"

#include <algorithm>

namespace vz {
namespace {

using Item = Ref<ServiceBase>;

// The cast gives null for a tracking item, which is how the code here tells the two kinds apart.
Ref<JobTemplateService> asService(const Item& item)
{
    return std::dynamic_pointer_cast<JobTemplateService>(item);
}

bool hasTrackingItems(const Item& item)
{
    const auto service = asService(item);
    return service && !service->trackingItems().isEmpty();
}

bool hasTrackingEntries(const Item& item)
{
    const auto service = asService(item);
    return service && std::ranges::any_of(service->trackingItems(), [](const Ref<TrackingItem>& trackingItem) {
               // Pending content counts as well as committed entries, so the mark appears before
               // anything is committed.
               return trackingItem->currentDetail()->hasContent() || !trackingItem->details().isEmpty();
           });
}

QString detailsLabelOf(const Item& item)
{
    const int count = item->details().size();
    // One entry has a text of its own, and any other count, 0 included, is put into the general
    // text.
    return count == 1 ? Texts::get(u"air.prompt.OneDetail"_s)
                      : Texts::get(u"air.prompt.DetailCount"_s, {QString::number(count)});
}

} // namespace

RatedItemsView::RatedItemsView(routes::AsYouGoSubject reportSubject)
    : m_reportSubject(reportSubject),
      m_items{{"name", &ServiceBase::name},
              {"description", &ServiceBase::description},
              {"offersPictures", [](const Item&) { return offersPictures(); }},
              {"ratings", [this](const Item& item) { return scaleOf(item->customRatingTemplateID()).chips(); }},
              {"ratingIndex",
               [this](const Item& item) {
                   // The scale is looked up per item, because rows of one list can use different
                   // rating templates.
                   return scaleOf(item->customRatingTemplateID()).positionOf(item->currentDetail()->rating());
               }},
              {"hasNotes", [](const Item& item) { return !item->currentDetail()->notes().isEmpty(); }},
              {"hasPicture", [](const Item& item) { return !item->currentDetail()->imageURL().isEmpty(); }},
              {"hasDetails", [](const Item& item) { return !item->details().isEmpty(); }},
              {"hasTrackingItems", hasTrackingItems},
              {"hasTrackingEntries", hasTrackingEntries},
              {"detailsLabel", detailsLabelOf}}
{}

void RatedItemsView::rate(int row, int position)
{
    if (!m_items.holds(row))
        return;
    const Item item = take(row);
    setPendingRating(*item, scaleOf(item->customRatingTemplateID()).at(position));
    // With disconnected ratings the other level must stay untouched, so the work ends after the
    // item's own rating.
    if (AppData::getInstance().disconnectServiceAndTrackingItemRatings())
        return;
    linkRatings(item);
    // Linking may have changed the tracking items behind this row, which its hasTrackingEntries
    // role depends on.
    m_items.refreshRow(row);
}

void RatedItemsView::openNotes(int row)
{
    if (!m_items.holds(row))
        return;
    const Item item = take(row);
    editNotes(*item, item->currentDetail());
}

void RatedItemsView::openPicture(int row, QQuickItem* cameraButton)
{
    if (!m_items.holds(row))
        return;
    const Item item = take(row);
    // An entry that already has a picture shows it instead of offering to take another.
    if (!item->currentDetail()->imageURL().isEmpty())
        return push(routes::cameraImage({item->currentDetail()}));

    // The callback keeps the item and asks for its current entry only when the picture arrives.
    const std::vector<MenuEntry> sources = pictureSources([item](const QString& path) {
        item->currentDetail()->setImageURL(path);
        item->serviceUpdated();
    });
    // A menu with a single choice would be a needless step, so one source starts at once. A device
    // with none does nothing.
    if (sources.size() > 1)
        showMenu(cameraButton, sources);
    else if (!sources.empty())
        sources.front().clickFunction();
}

void RatedItemsView::openTrackingItems(int row)
{
    if (!m_items.holds(row))
        return;
    // The item becomes current even if it has no tracking items and no screen opens.
    if (const Item item = take(row); hasTrackingItems(item))
        push(routes::trackingItems(asService(item)));
}

void RatedItemsView::openDetails(int row)
{
    if (!m_items.holds(row))
        return;
    if (const Item item = take(row); !item->details().isEmpty())
        push(routes::details(item));
}

void RatedItemsView::openReport(int row)
{
    if (!m_items.holds(row))
        return;
    // The report route receives only the subject, so the item is passed on solely by being made
    // current.
    take(row);
    // The wait is a member because its callback runs later and still has to end it after the push.
    m_reportWait = BusyWait(this);
    m_reportWait.onceOpen({this, [this] {
                               push(routes::asYouGoReport(m_reportSubject));
                               m_reportWait.end();
                           }});
}

void RatedItemsView::showInformation(int row)
{
    if (!m_items.holds(row))
        return;
    const Item item = take(row);
    // A tracking item yields two facts, name and description, while a service adds area, frequency
    // and function between them.
    std::vector<Fact> facts{{Texts::get(u"flex.prompt.Name"_s), item->name()}};
    if (const auto service = asService(item)) {
        facts.push_back({Texts::get(u"prompt.Area"_s), service->areaType()});
        facts.push_back({Texts::get(u"prompt.Frequency"_s), service->frequency()});
        facts.push_back({Texts::get(u"prompt.Function"_s), service->specialistType()});
    }
    const QString description = item->description();
    facts.push_back({Texts::get(u"prompt.Description"_s),
                     description.isEmpty() ? Texts::get(u"air.prompt.NoDescription"_s) : description});
    // The rows are replaced before the pop-up opens, so it doesn't show the facts of the item
    // asked about before.
    m_information.setRows(std::move(facts));
    part<PopUp>("informationPopUp").open();
}

void RatedItemsView::addDetails()
{
    // The tab bar is asked for first, and only then are details requested, with a message.
    dispatch(ShowTabBar{});
    dispatch(AddDetails{.withMessage = true});
}

// The screens above edit entries and tracking items, of which the rows hear nothing.
void RatedItemsView::activate()
{
    m_items.refresh();
}

Item RatedItemsView::take(int row)
{
    // The row must exist, which callers check with holds() beforehand. The returned reference
    // keeps the item alive even if the rows change afterwards.
    const Item item = m_items.at(row);
    if (const auto service = asService(item))
        inspection()->setCurrentService(service);
    else
        inspection()->setCurrentTrackingItem(item);
    return item;
}

} // namespace vz
