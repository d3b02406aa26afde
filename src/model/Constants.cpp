/*
 * Reads the server address from the settings at each call, but looks up each list of picker texts
 * once and keeps it until the program ends.
 */
#include "model/Constants.h"

#include "model/VZResourceManager.h"
#include "platform/Settings.h"

namespace vz::Constants {

QString HTTP_serverName()
{
    return Settings::current().serverUrl.toString(QUrl::FullyEncoded);
}

const QStringList& ratedUnratedArray()
{
    static const QStringList texts =
        VZResourceManager::getStrings({u"air.prompt.RatedUnrated"_s, u"air.prompt.Rated"_s, u"air.prompt.Unrated"_s});
    return texts;
}

const QStringList& partialPolicies()
{
    static const QStringList texts = VZResourceManager::getStrings(
        {u"air.prompt.NotIncluded"_s, u"air.prompt.UnratedAsNA"_s, u"air.prompt.UnratedAsDefault"_s});
    return texts;
}

const QStringList& partialPoliciesForServices()
{
    // Extends partialPolicies(), so positions 0 to 2 mean the same in both lists and
    // OnlyRatedIncluded becomes 3, the value of PARTIAL_INSPECTION. A new entry may only go at the
    // end.
    static const QStringList texts =
        partialPolicies() + VZResourceManager::getStrings({u"air.prompt.OnlyRatedIncluded"_s});
    return texts;
}

const QStringList& inspectionTypes()
{
    static const QStringList texts = VZResourceManager::getStrings(
        {u"flex.prompt.InternalOnly"_s, u"flex.prompt.ExternalOnly"_s, u"flex.prompt.InternalAndExternal"_s});
    return texts;
}

} // namespace vz::Constants
