#pragma once

#include "support/FakeDevice.h"
#include "support/Fixture.h"
#include "support/ui/UiDriver.h"
#include "ui/navigation/View.h"
#include "ui/navigation/ViewNavigator.h"

#include <QTemporaryDir>

namespace vz::test {

enum class FormFactor { Phone, Tablet, PortraitTablet };

/// Gives the device the screen of a 360 x 640 phone or a 1024 x 768 tablet, and returns that size.
QSize equip(FakeDevice& device, FormFactor formFactor);

/// A base of TestWindow, so that the stage exists before its driver does.
struct StageHolder {
    Stage ownStage;
};

/// A stage without an application, for controls and views on their own.
class TestWindow : private StageHolder, public UiDriver {
public:
    TestWindow(FakeDevice& device, ManualClock& clock, FormFactor formFactor);

    /// Shows `content`, QML that may use QtQuick, its Layouts and the kit, as the inside of the only view.
    View& load(const QString& content);
    View& open(Destination destination);
    /// Makes `qml`, with the same imports, the screen that routes reach under `name`.
    void defineScreen(const QString& name, const QString& qml);

private:
    QTemporaryDir m_folder;
    int m_loadCount = 0;
};

/// The fixture of kit tests: `ui` is a phone.
class WindowFixture : public Fixture {
protected:
    explicit WindowFixture(FormFactor formFactor = FormFactor::Phone) : ui(device, clock, formFactor) {}

    TestWindow ui;
};

class TabletFixture : public WindowFixture {
protected:
    TabletFixture() : WindowFixture(FormFactor::Tablet) {}
};

} // namespace vz::test
