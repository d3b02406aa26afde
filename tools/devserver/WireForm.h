#pragma once

#include "platform/records/Record.h"

namespace vz::dev {

/// The fields of a record as an object under the record's class alias, for an answer that has to differ from the
/// record. Links to parents and the field `without` are left out.
Ref<Object> objectOf(const Record& record, QStringView without = {});

/// `value` as a real server writes it, with every list an ArrayCollection.
Value wireForm(const Value& value);

} // namespace vz::dev
