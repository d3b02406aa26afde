#pragma once

#include "devserver/data/Demo.h"
#include "devserver/world/World.h"

// Each call builds a new world, and always the same one. `password` is that of every account.
namespace vz::dev {

/// A facility-services provider with a few dozen locations; Demo.h names what tests look for.
World demoWorld(const QString& password = demo::password);

/// The demo world grown to 2,000 locations and 50,000 services, all of which the staff's accounts see.
World largeWorld(const QString& password = demo::password);

} // namespace vz::dev
