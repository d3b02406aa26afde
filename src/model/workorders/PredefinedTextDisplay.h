/*
 * Holds one predefined line of a thread entry, either as finished text or as a resource key with
 * parameters, together with the known keys for deficiency lines. Whoever shows a line must look at
 * `usePrompt` first, because `textKey` alone does not tell which of the two it holds.
 */
#pragma once

#include "platform/records/Record.h"

namespace vz {

/// One predefined line of a thread entry.
class PredefinedTextDisplay : public Record {
    VZ_RECORD(PredefinedTextDisplay, Record)
    VZ_FIELD(QString, id, setId)
    /// A resource key, which `parameters` fill, when `usePrompt` is set; otherwise the text itself.
    VZ_FIELD(QString, textKey, setTextKey)
    VZ_FIELD(int, orderID, setOrderID)
    VZ_FIELD(bool, isInternal, setIsInternal)
    VZ_FIELD(QStringList, parameters, setParameters)
    VZ_FIELD(bool, usePrompt, setUsePrompt)

public:
    // The header and the two separators use the plural prefix "pt.deficiencies.".
    static constexpr auto PT_DEFICIENCY_HEADER = "pt.deficiencies.header"_L1;
    static constexpr auto PT_DEFICIENCY_AREA_SEPARATOR = "pt.deficiencies.areaSeparator"_L1;
    static constexpr auto PT_DEFICIENCY_DETAIL_SEPARATOR = "pt.deficiencies.separator"_L1;
    // The keys from here on use the singular prefix "pt.deficiency.", so a test for one prefix
    // misses the other group.
    static constexpr auto PT_DEFICIENCY_AREA = "pt.deficiency.area"_L1;
    static constexpr auto PT_DEFICIENCY_FREQUENCY = "pt.deficiency.frequency"_L1;
    static constexpr auto PT_DEFICIENCY_FUNCTION = "pt.deficiency.function"_L1;
    static constexpr auto PT_DEFICIENCY_NOTES = "pt.deficiency.notes"_L1;
    static constexpr auto PT_DEFICIENCY_RATING = "pt.deficiency.rating"_L1;
    static constexpr auto PT_DEFICIENCY_SECTION = "pt.deficiency.section"_L1;
    static constexpr auto PT_DEFICIENCY_SERVICEITEM = "pt.deficiency.serviceItem"_L1;
    static constexpr auto PT_DEFICIENCY_SUBLOCATION = "pt.deficiency.sublocation"_L1;
    static constexpr auto PT_DEFICIENCY_TRACKINGITEM = "pt.deficiency.trackingItem"_L1;
};

} // namespace vz
