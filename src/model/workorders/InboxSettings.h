#pragma once

#include "platform/records/Record.h"

namespace vz {

/// One person's page size and sort order. Changing either sets `dirty`.
class InboxSettings : public Record {
    VZ_RECORD(InboxSettings, Record)
    /// A position in `possibleNumMessages`.
    VZ_FIELD_WITH_EFFECT(int, numMessagesIdx, setNumMessagesIdx, pageSizeChanged)
    VZ_FIELD_WITH_EFFECT(int, sortType, setSortType, sortTypeChanged, SORT_INITIAL)
    VZ_FIELD(bool, dirty, setDirty)

public:
    static constexpr int SORT_INITIAL = 0;
    static constexpr int SORT_LATEST = 1;
    static constexpr auto SORT_INITIAL_STR = "1"_L1;
    static constexpr auto SORT_LATEST_STR = "2"_L1;
    static inline const QList<int> possibleNumMessages{10, 25, 50};

    /// The text of each sort type, in the language of their first use.
    static const QStringList& sortOptions();

    int messagesPerPage() const;
    /// Ignores a size that is not one of `possibleNumMessages`.
    void setMessagesPerPage(int count);
    /// The sort type as the server knows it.
    QString sortTypeStr() const;
};

} // namespace vz
