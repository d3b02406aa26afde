#pragma once

#include "devserver/world/Dice.h"
#include "devserver/world/UploadedInspection.h"

namespace vz::dev {

/// A JPEG of a stain on a tiled floor, below a wall with a door.
QByteArray paintPhotograph(Dice dice);

/// A picture (below 0) or signature of an inspection: the uploaded file, or a JPEG painted for an invented one. Empty
/// when there is none.
QByteArray fileOf(const UploadedInspection& inspection, int fileID);

} // namespace vz::dev
