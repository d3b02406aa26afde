#pragma once

#include "model/locations/SublocationSectionHash.h"

#include <QString>

#include <optional>

namespace vz {

/// What a printed code stands for. All is absent for a code that was read but names nothing that this device knows.
struct BarcodeResult {
    /// Ask BarcodeScannerUtil::isSection() and its siblings what it means.
    QString type;
    /// The place, for the code of a location, a sublocation or a section.
    Ref<SublocationSectionHash> hash;
    QString employeeGUID;
};

/// The answer to a scan. There is no result for a text that is none of our codes.
struct BarcodeScannedEvent {
    std::optional<BarcodeResult> result;
};

} // namespace vz
