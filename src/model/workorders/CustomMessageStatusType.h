#pragma once

#include "platform/records/Record.h"

namespace vz {

/// A work-order status that the service provider has defined.
class CustomMessageStatusType : public Record {
    VZ_RECORD(CustomMessageStatusType, Record)
    VZ_FIELD(int, id, setId)
    VZ_FIELD(QString, name, setName)
    VZ_FIELD(bool, visibleToClient, setVisibleToClient)
    VZ_FIELD(bool, countsAsCompleted, setCountsAsCompleted)
    VZ_FIELD(bool, completesDetails, setCompletesDetails)
    VZ_FIELD(int, orderID, setOrderID)

public:
    // Where a work order comes from, which decides the statuses that it can have.
    static constexpr auto ORIGIN_TYPE_CLIENT = "1"_L1;
    static constexpr auto ORIGIN_TYPE_SP_EXTERNAL = "2"_L1;
    static constexpr auto ORIGIN_TYPE_SP_INTERNAL = "3"_L1;
    static constexpr auto ORIGIN_TYPE_CLIENT_SURVEY = "4"_L1;
    static constexpr auto ORIGIN_TYPE_INSPECTION = "5"_L1;
    static constexpr auto ORIGIN_TYPE_JOB_SCHEDULE = "6"_L1;
    static constexpr auto ORIGIN_TYPE_ANONYMOUS_SURVEY = "7"_L1;

    /// A negative id leaves it 0.
    explicit CustomMessageStatusType(int id = -1);

    QString toString() const;
};

} // namespace vz
