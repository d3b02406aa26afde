/*
 * Turns the server's dropdown lists into titled choices, and the user's ticks and choices into the
 * parameters of a search. The table listSources drives both directions: offer() reads the answer
 * by its keys, and parameters() writes one entry for each of its rows. offer() has to come before
 * choose(), which looks values up in the offered lists.
 */
#include "features/workorders/inbox/SearchCriteria.h"

#include "model/VZResourceManager.h"
#include "platform/records/List.h"

#include <algorithm>

namespace vz {
namespace {

struct ListSource {
    const char* parameter;
    const char* titleKey;
    /// The keys in the server's answer. There is none for a list that client users are not offered.
    QStringView forProviders;
    QStringView forClients;
    // The names in the answer are resource keys, to be translated before they are shown.
    bool namesAreKeys = false;
    /// The first choice, which agrees with the list's noun in every language.
    const char* anyKey = "air.prompt.AnyAll";
};

/// In the order of the parameters.
const ListSource listSources[]{
    {"clientID", "air.prompt.Client", u"clients", {}},
    {"serviceLocationID", "air.prompt.ServiceLocation", u"serviceLocations", u"serviceLocations", false,
     "air.prompt.AnyAllServiceLocation"},
    {"lastUpdatedByID", "air.prompt.LastUpdatedBy", u"messageUpdaters", u"messageUpdaters"},
    {"WOStatusID", "air.prompt.WorkOrderStatus", u"WOStatuses", u"WOStatuses"},
    {"dialogStatusID", "air.prompt.DialogStatus", u"spMessageStatusTypes", u"clientMessageStatusTypes", true},
    {"messageTypeID", "air.prompt.MessageType", u"messageTypes", u"messageTypes"},
    {"clientPriorityID", "air.prompt.ClientPriority", u"clientPriorities", {}, false, "air.prompt.AnyAllPriority"},
    {"spPriorityID", "air.prompt.ProviderPriority", u"SPPriorities", {}, false, "air.prompt.AnyAllPriority"},
};

QString textOf(const char* key)
{
    return VZResourceManager::getString(QString::fromLatin1(key));
}

QString valueOf(const Value& item)
{
    // An item's "value" is preferred, and "id" serves when that is empty. An item with neither
    // gets "", the same value as the "any" choice.
    for (const QStringView member : {QStringView(u"value"), QStringView(u"id")}) {
        if (const auto text = item[member].to<QString>(); !text.isEmpty())
            return text;
    }
    return u""_s;
}

SearchCriteria::ChoiceList choiceListOf(const ListSource& source, const List<Value>& items)
{
    // Labels and values run in parallel, so an index into one fits the other. Both begin with the
    // "any" choice: the first item of the answer is at index 1 if it is not skipped.
    SearchCriteria::ChoiceList list{
        QString::fromLatin1(source.parameter), textOf(source.titleKey), {textOf(source.anyKey)}, {u""_s}};
    for (const Value& item : items) {
        const auto name = item[u"name"].to<QString>();
        const QString label = source.namesAreKeys ? VZResourceManager::getString(name) : name;
        // A status without a translation is left out of both lists, which keeps their indexes in
        // line.
        if (source.namesAreKeys && (label.isEmpty() || label == "undefined"_L1))
            continue;
        list.labels.append(label);
        list.values.append(valueOf(item));
    }
    return list;
}

} // namespace

std::vector<SearchCriteria::Box> SearchCriteria::textBoxes()
{
    return {{u"searchSubject"_s, textOf("air.prompt.Subject")},
            {u"searchBody"_s, textOf("air.prompt.MessageText")},
            {u"searchWONum"_s, textOf("air.prompt.WorkOrderNumber")}};
}

std::vector<SearchCriteria::Box> SearchCriteria::originBoxes()
{
    return {{u"originSP"_s, textOf("air.prompt.OriginProvider")},
            {u"originClient"_s, textOf("air.prompt.OriginClient")},
            {u"originInspection"_s, textOf("air.prompt.OriginInspection")},
            {u"originSurvey"_s, textOf("air.prompt.OriginSurvey")},
            {u"originJobSchedule"_s, textOf("air.prompt.OriginJobSchedule")},
            {u"originAnonSurvey"_s, textOf("air.prompt.OriginAnonymousSurvey")}};
}

void SearchCriteria::offer(const Value& dropdowns, bool isClient)
{
    m_choiceLists.clear();
    // Choices belong to the old lists and go with them. The ticks stay, as their boxes do not
    // depend on the answer.
    m_chosen.clear();
    for (const ListSource& source : listSources) {
        // The test is for null: a default-constructed view marks a list that this kind of user is
        // not offered.
        if (const QStringView key = isClient ? source.forClients : source.forProviders; !key.isNull())
            m_choiceLists.push_back(choiceListOf(source, dropdowns[key].to<List<Value>>()));
    }
}

void SearchCriteria::tick(const QString& box, bool isTicked)
{
    m_ticks.insert(box, isTicked);
}

void SearchCriteria::choose(const QString& choiceList, int index)
{
    if (const auto list = std::ranges::find(m_choiceLists, choiceList, &ChoiceList::name); list != m_choiceLists.end())
        m_chosen.insert(choiceList, list->values.value(index, u""_s));
}

Ref<Object> SearchCriteria::parameters(bool searchHistory, const QString& searchText, const QString& dateSortType) const
{
    // A null text is replaced so that the server gets an empty string.
    auto parameters = Object::create(
        {{u"searchHistory"_s, searchHistory}, {u"searchText"_s, searchText.isNull() ? u""_s : searchText}});
    for (const auto& boxes : {textBoxes(), originBoxes()}) {
        // The map holds only boxes that tick() was called for; the default of true makes the
        // untouched ones count as ticked.
        for (const Box& box : boxes)
            parameters->append(box.name, m_ticks.value(box.name, true));
    }
    // Goes through the table and not the offered lists, so the parameters are the same for both
    // kinds of user. For a client, clientID is sent as "".
    for (const ListSource& source : listSources) {
        const auto name = QString::fromLatin1(source.parameter);
        parameters->append(name, m_chosen.value(name, u""_s));
    }
    parameters->append(u"dateSortType"_s, dateSortType);
    return parameters;
}

} // namespace vz
