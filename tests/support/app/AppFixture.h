#pragma once

#include "support/Fixture.h"
#include "support/app/RunningApp.h"
#include "ui/theme/Texts.h"

namespace vz::test {

/// A base of AppFixture, so that these exist before the application does.
struct AppSurroundings {
    AppSurroundings() { useTestSettings(); }

    FakeDevice device;
    ManualClock clock;
};

/// The fixture of flow tests: the application on a phone, at its first start. See RunningApp for what it can do.
class AppFixture : public testing::Test, protected AppSurroundings, protected RunningApp {
protected:
    explicit AppFixture(FormFactor formFactor = FormFactor::Phone, DataSet dataSet = dev::demoWorld)
        : RunningApp(device, clock, formFactor, dataSet)
    {}

    static AppData& appData() { return AppData::getInstance(); }
    static QString text(const char* key, const QStringList& parameters = {})
    {
        return Texts::get(QString::fromLatin1(key), parameters);
    }
};

class TabletAppFixture : public AppFixture {
protected:
    TabletAppFixture() : AppFixture(FormFactor::Tablet) {}
};

class PortraitTabletAppFixture : public AppFixture {
protected:
    PortraitTabletAppFixture() : AppFixture(FormFactor::PortraitTablet) {}
};

} // namespace vz::test
