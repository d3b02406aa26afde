#pragma once

#include "support/FakeDevice.h"
#include "support/ManualClock.h"
#include "support/store/TestStore.h"

namespace vz::bench {

/// A new device with a created store, which are current while this lives.
struct EmptyStore {
    test::FakeDevice device;
    test::ManualClock clock;
    test::TestStore store;
};

} // namespace vz::bench
