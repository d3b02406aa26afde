#pragma once

#include "support/app/RunningApp.h"
#include "support/ui/TestWindow.h"

#include <QDir>

#include <functional>
#include <vector>

namespace vz::test {

/// What a scene works with: a device and a clock of its own, and the camera. Each scene runs once for each form factor.
class Studio {
public:
    Studio(const QString& sceneName, FormFactor formFactor, const QString& language, const QDir& folder);

    /// Writes NAME.png, or NAME-state.png, and notes what is wrong on it.
    void shoot(UiDriver& ui, const QString& state = {}) const;
    const QStringList& flaws() const { return m_flaws; }

    const FormFactor formFactor;
    FakeDevice device;
    ManualClock clock;

private:
    QString m_path;
    mutable QStringList m_flaws;
};

/// Declare one at namespace scope, in a file under scenes/, and the tool runs it.
struct Scene {
    Scene(QString sceneName, std::function<void(Studio&)> script);

    static std::vector<Scene>& all();

    QString name;
    std::function<void(Studio&)> play;
};

/// A scene in the whole application, which has just started on the demo data.
struct AppScene : Scene {
    AppScene(QString sceneName, std::function<void(RunningApp&, Studio&)> script);
};

} // namespace vz::test
