#pragma once

#include "devserver/world/World.h"

namespace vz::dev {

/// The answer of `getAllServiceLocationInfo`: the locations and, once each, the contacts and templates that they need.
/// It shares its records with the world.
Value downloadOf(const World& world, const QList<Ref<ServiceLocation>>& locations);

/// The same for every location of the world.
Value downloadOf(const World& world);

} // namespace vz::dev
