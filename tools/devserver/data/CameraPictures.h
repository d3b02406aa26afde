#pragma once

#include "devserver/data/PrintedCodes.h"

#include <QImage>

namespace vz::dev::demo {

/// What a camera sees of a label with this code on a wall.
QImage pictureOfCode(const QString& text, PrintedCode::Symbology symbology);

/// Writes a few photographs and a picture of each printed code, for the application's --camera. False on a failure.
bool writeCameraPictures(const QString& folder, const QString& webDomain);

} // namespace vz::dev::demo
