/*
 * Derives from a work order what its views show: the status on the user's side, short texts and
 * the rows of the priority picker. The functions hold no state but a constant table of prompt
 * keys. Where the two sides of the conversation differ, user.isClientUser() decides, and orEmpty()
 * lets absent references be read like empty ones.
 */
#include "features/workorders/details/MessageFacts.h"

#include "model/Constants.h"
#include "session/AppData.h"
#include "ui/theme/Texts.h"

namespace vz {

using namespace Constants;

const CurrentUser& signedInUser()
{
    return orEmpty(AppData::getInstance().currentUser());
}

Ref<Type> dialogStatusFor(const CurrentUser& user, const Message& message)
{
    return user.isClientUser() ? message.clientMessageStatusType() : message.serviceProviderMessageStatusType();
}

bool isFiledFor(const CurrentUser& user, const Message& message)
{
    // Each side has its own status and its own ID for filed, so this test must agree with the one
    // in dialogStatusFor().
    const auto filed = user.isClientUser() ? CLIENT_MESSAGE_STATUS_TYPE_ID_FILED : SP_MESSAGE_STATUS_TYPE_ID_FILED;
    return orEmpty(dialogStatusFor(user, message)).id() == filed;
}

QString sourceTextOf(const Message& message)
{
    static const Map<QString> prefixKeys{{WO_TYPE_SP, u"prompt.ServiceProvider"_s},
                                         {WO_TYPE_CLIENT, u"prompt.Client"_s},
                                         {WO_TYPE_INSPECTION, u"prompt.Inspection"_s}};
    const Type& source = orEmpty(message.source());
    // Only null counts as incomplete. A name that the table lacks finds no key, and the
    // description then stands without a label.
    if (source.name().isNull() || source.description().isNull())
        return {};
    const QString key = prefixKeys.value(source.name());
    return key.isEmpty() ? source.description() : Texts::labelled(Texts::get(key), source.description());
}

QString placeTextOf(const Ref<SubLocation>& place)
{
    // Only the first section is named, however many there are.
    return place->sections().isEmpty() ? place->name()
                                       : u"%1 - %2"_s.arg(place->name(), place->sections().first()->name());
}

QString placesTextOf(const Message& message)
{
    const int count = message.sublocations().size();
    if (count > 1)
        return Texts::get(u"air.prompt.NumberOfSublocationsSectionsSelected"_s, {QString::number(count)});
    return count == 1 ? placeTextOf(message.sublocations().first()) : QString();
}

RefList<Priority> priorityChoicesFor(const Message& message, const RefList<Priority>& priorities)
{
    const auto choices = RefList<Priority>::from(priorities);
    const QString ownID = orEmpty(message.spPriority()).id();
    if (ownID.isEmpty()) {
        choices.prepend(make<Priority>());
        choices.first()->setName(Texts::get(u"prompt.None"_s));
    } else if (!choices.find([&](const auto& each) { return each->id() == ownID; })) {
        // An own priority that the list lacks goes first: own ID 7 with rows 1, 2, 3 gives 7, 1,
        // 2, 3. If it is listed already, the order stays as it was.
        choices.prepend(message.spPriority());
    }
    return choices;
}

void forEachQuestion(const RefList<DynamicInspectionTemplate>& templates, void (DynamicQuestion::*action)())
{
    for (const auto& questionTemplate : templates) {
        for (const auto& question : questionTemplate->questions())
            std::invoke(action, question);
    }
}

} // namespace vz
