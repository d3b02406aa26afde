/*
 * Supplies the record definitions for a recipient, the position and its division.
 */
#include "model/workorders/MessagePerson.h"

namespace vz {

VZ_DEFINE_RECORD(Division)
VZ_DEFINE_RECORD(Position)
VZ_DEFINE_RECORD(MessagePerson)

} // namespace vz
