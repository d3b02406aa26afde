#pragma once

#include "devserver/data/Demo.h"
#include "devserver/data/DemoInbox.h"
#include "devserver/world/World.h"

// Each call builds a new world, and always the same one but for the dates, which follow the current Clock.
// `password` is that of every account.
namespace vz::dev {

/// A facility-services provider with a few dozen locations; Demo.h and DemoInbox.h name what tests look for.
World demoWorld(const QString& password = demo::password);

/// The demo world grown to 2,000 locations, 50,000 services and an inbox of 5,000 work orders, all of which the staff's
/// accounts see.
World largeWorld(const QString& password = demo::password);

} // namespace vz::dev
