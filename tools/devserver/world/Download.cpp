/*
 * Builds the download in passes, because one record leads to the next. Each location first yields
 * its contacts, sub-location templates, template types and own templates; the chosen types then
 * add further templates, and the chosen job templates lead to the rating scales. A Selection per
 * catalogue gathers the finds without repeats, in the order in which they were first asked for.
 */
#include "devserver/world/Download.h"

#include "devserver/WireForm.h"
#include "platform/device/Clock.h"

#include <array>

namespace vz::dev {

namespace {

/// The entries of a catalogue that have been asked for, each once.
template <typename R>
class Selection {
public:
    // Takes its own copy of the catalogue, since add() empties it bit by bit and the world must
    // keep its entries.
    explicit Selection(Map<Ref<R>> catalogue) : m_left(std::move(catalogue)) {}

    template <typename Ids>
    void add(const Ids& ids)
    {
        // An id that was taken before, or that the catalogue lacks, yields null and is passed
        // over. Asking for 4, 7, 4 chooses two records.
        for (const QString& id : ids) {
            if (const Ref<R> record = m_left.take(id))
                m_chosen.append(record);
        }
    }

    const RefList<R>& chosen() const { return m_chosen; }

private:
    Map<Ref<R>> m_left;
    RefList<R> m_chosen;
};

Map<Ref<PersonBase>> cardsOf(const Map<Person>& people)
{
    Map<Ref<PersonBase>> cards;
    for (const Person& person : people)
        cards.insert(person.card->id(), person.card);
    return cards;
}

/// On the wire the template types are one text.
Value wireLocation(const ServiceLocation& location, const QDateTime& now)
{
    const auto object = objectOf(location, u"inspectionTemplateTypeIDList");
    object->set(u"inspectionTemplateTypeIDs"_s, location.inspectionTemplateTypeIDList().toQList().join(u','));
    object->set(u"downloadTime"_s, now);
    return object;
}

} // namespace

Value downloadOf(const World& world, const QList<Ref<ServiceLocation>>& locations)
{
    // Read once, so that all locations carry the same download time.
    const QDateTime now = Clock::current().now();
    const List<Value> wireLocations;
    Selection contacts(cardsOf(world.people));
    Selection jobTemplates(world.jobTemplates);
    Selection ratingScales(world.ratingScales);
    Selection questionTemplates(world.questionTemplates);
    Selection ssaTemplates(world.ssaTemplates);
    Selection subLocationTemplates(world.subLocationTemplates);
    Selection templateTypes(world.templateTypes);

    const auto addTemplatesOf = [&](const auto& owner) {
        jobTemplates.add(owner->jobTemplateIDs());
        questionTemplates.add(owner->dynamicInspectionTemplateIDs());
        ssaTemplates.add(owner->ssaTemplateIDs());
    };
    for (const auto& location : locations) {
        wireLocations.append(wireLocation(*location, now));
        contacts.add(location->contactIDs().split(u','));
        subLocationTemplates.add(location->subLocationTemplateIDs());
        templateTypes.add(location->inspectionTemplateTypeIDList());
        addTemplatesOf(location);
    }
    // Runs after the loop over the locations, when the types are complete. It can bring in job
    // templates that no location names itself, so the rating scales have to wait until it is done.
    for (const auto& type : templateTypes.chosen())
        addTemplatesOf(type);
    for (const auto& jobTemplate : jobTemplates.chosen()) {
        for (const auto& service : jobTemplate->jobTemplateServices())
            ratingScales.add(std::array{service->customRatingTemplateID()});
    }

    return Object::create({
        {u"sls"_s, wireLocations},
        {u"contacts"_s, contacts.chosen()},
        {u"jts"_s, jobTemplates.chosen()},
        {u"crts"_s, ratingScales.chosen()},
        {u"cqts"_s, questionTemplates.chosen()},
        {u"ssas"_s, ssaTemplates.chosen()},
        {u"subtemplates"_s, subLocationTemplates.chosen()},
        {u"itts"_s, templateTypes.chosen()},
    });
}

Value downloadOf(const World& world)
{
    return downloadOf(world, world.locationsOf(world.divisions.keys()));
}

} // namespace vz::dev
