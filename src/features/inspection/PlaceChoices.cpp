/*
 * Translates between the places of an inspection and the positions in a filter's list, and checks
 * scanned places against the inspection's location. Names, places and indexes must keep the same
 * positions, so the loops begin at 1.
 */
#include "features/inspection/PlaceChoices.h"

#include "ui/kit/dialogs/Notices.h"
#include "ui/theme/Texts.h"

namespace vz {

QStringList placeNames(const List<Value>& places, const QString& noneKey)
{
    QStringList names{Texts::get(noneKey)};
    // Skips the place at 0, whose name the text above replaces: three places give that text and
    // the names of places 1 and 2.
    for (int index = 1; index < places.size(); ++index)
        names.append(placeAt(places, index)->name());
    return names;
}

QStringList valueNames(const List<QString>& values, const QString& anyKey)
{
    QStringList names = values.toQList();
    // An empty list stays empty, whereas placeNames() gives its first entry even then.
    if (!names.isEmpty())
        names.first() = Texts::get(anyKey);
    return names;
}

int indexOfPlace(const List<Value>& places, const QString& id)
{
    for (int index = 1; index < places.size(); ++index) {
        if (placeAt(places, index)->id() == id)
            return index;
    }
    return 0;
}

List<Value> sectionsAt(const Inspection& inspection, int sublocationIndex)
{
    const auto sublocation = placeAt(inspection.sublocations(), sublocationIndex);
    return sublocation ? inspection.sections().value(sublocation->id()) : nullptr;
}

Ref<SublocationSectionHash> scannedPlace(QQuickItem* view, const Inspection& inspection,
                                         const BarcodeScannedEvent& event)
{
    // A scan without a result ends silently; the messages below are for codes that were read.
    if (!event.result)
        return nullptr;
    const auto place = event.result->hash;
    // Not the current location, which a download may withdraw during the inspection, nor the current inspection,
    // which may have ended while the scanner was open.
    const auto location = inspection.serviceLocation();
    if (place && location && place->serviceLocationID() == location->id())
        return place;
    showError(view, Texts::get(place ? u"air.error.CodeOfAnotherLocation"_s : u"air.error.CodeNamesNoPlace"_s));
    return nullptr;
}

} // namespace vz
