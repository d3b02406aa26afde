#pragma once

#include "platform/Callback.h"
#include "platform/Literals.h"
#include "platform/http/HttpClient.h"
#include "platform/storage/PersistenceStore.h"
#include "platform/storage/ProtectedStorage.h"
#include "support/FakeDevice.h"
#include "support/ManualClock.h"
#include "support/Printers.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

namespace vz::test {

/// Makes settings current whose addresses lead nowhere.
void useTestSettings();

/// The base of tests that need the platform's services or the settings. Each test gets its own.
class Fixture : public testing::Test {
protected:
    Fixture() { useTestSettings(); }

    FakeDevice device;
    ManualClock clock;
    HttpClient http;
    PersistenceStore persistence{device.dataFolder};
    ProtectedStorage protectedStorage{device.dataFolder};
    /// A receiver for callbacks that lives as long as the test.
    QObject receiver;
};

} // namespace vz::test
