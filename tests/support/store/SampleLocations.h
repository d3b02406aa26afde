#pragma once

#include "model/inspection/Inspection.h"
#include "model/locations/LocationDownload.h"
#include "model/people/CurrentUser.h"

// Three small locations. Harbor Tower, id 1, has templates of every kind, its own and through template type 60.
namespace vz::test {

inline const QString ann = u"7"_s;
inline const QString bob = u"8"_s;
inline const QString harborTower = u"1"_s;
inline const QString nightShift = u"60"_s;

LocationDownload sampleDownload();
Ref<CurrentUser> sampleUser(const QString& personID = ann);

/// Stores it and tells how that ended. Fails the test unless exactly one callback came.
bool storeDownload(const LocationDownload& download = sampleDownload(), const QString& personID = ann);

/// A new inspection of Harbor Tower by Ann, whose id has not arrived yet.
Ref<Inspection> startInspection(const List<QString>& jobTemplateIDs = nullptr,
                                const List<QString>& questionTemplateIDs = nullptr, const QString& ittID = {});

/// One field of each entry, joined by commas. An entry that is a text stands for itself.
template <typename Range>
std::string joined(const Range& entries, QStringView field = u"name")
{
    QStringList texts;
    for (const Value entry : entries)
        texts.append((entry.getIf<QString>() ? entry : entry[field]).to<QString>());
    return texts.join(u',').toStdString();
}

} // namespace vz::test
