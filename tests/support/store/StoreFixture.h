#pragma once

#include "support/Fixture.h"
#include "support/store/TestStore.h"

namespace vz::test {

/// The base of tests that need the store. Each test gets a new one.
class StoreFixture : public Fixture, protected TestStore {};

} // namespace vz::test
