#pragma once

#include "model/inspection/Inspection.h"
#include "shell/scanning/BarcodeResult.h"

#include <QStringList>

class QQuickItem;

/// The lists that the filters offer: sublocations, sections, areas, frequencies and functions. Position 0 is no choice,
/// also in an absent list.
namespace vz {

template <typename Place = Type>
Ref<Place> placeAt(const List<Value>& places, int index)
{
    return index > 0 && index < places.size() ? places.at(index).to<Ref<Place>>() : nullptr;
}

/// The text of `noneKey` first, which agrees with the kind of place in every language.
QStringList placeNames(const List<Value>& places, const QString& noneKey);
/// The text of `anyKey` in place of the first value, as above, also in an inspection stored under another text.
QStringList valueNames(const List<QString>& values, const QString& anyKey);
/// 0 when it is not offered.
int indexOfPlace(const List<Value>& places, const QString& id);
/// The sections of the sublocation at that position.
List<Value> sectionsAt(const Inspection& inspection, int sublocationIndex);

/// The place that a code names at the location of `inspection`. Of an unknown or foreign code it tells the user
/// instead.
Ref<SublocationSectionHash> scannedPlace(QQuickItem* view, const Inspection& inspection,
                                         const BarcodeScannedEvent& event);

} // namespace vz
