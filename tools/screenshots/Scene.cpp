#include "screenshots/Scene.h"

#include "model/VZResourceManager.h"

namespace vz::test {

Studio::Studio(const QString& sceneName, FormFactor factor, const QString& language, const QDir& folder)
    : formFactor(factor)
{
    const QString subfolder = formFactor == FormFactor::Phone ? u"phone"_s : u"tablet"_s;
    folder.mkpath(subfolder);
    m_path = folder.filePath(subfolder + u'/' + sceneName);

    useTestSettings();
    equip(device, formFactor);
    device.localeName = language;
    device.languageCode = QString(language).replace(u'_', u'-');
    VZResourceManager::updateLocale();
}

void Studio::shoot(UiDriver& ui, const QString& state) const
{
    const QString file = (state.isEmpty() ? m_path : m_path + u'-' + state) + ".png"_L1;
    if (!ui.grab().save(file))
        throw DriverError(u"Cannot write %1"_s.arg(file));
}

Scene::Scene(QString sceneName, std::function<void(Studio&)> script)
    : name(std::move(sceneName)), play(std::move(script))
{
    all().push_back(*this);
}

AppScene::AppScene(QString sceneName, std::function<void(RunningApp&, Studio&)> script)
    : Scene(std::move(sceneName), [script = std::move(script)](Studio& studio) {
          RunningApp running(studio.device, studio.clock, studio.formFactor);
          script(running, studio);
      })
{}

std::vector<Scene>& Scene::all()
{
    static std::vector<Scene> scenes;
    return scenes;
}

} // namespace vz::test
