#include "screenshots/Scene.h"

#include "model/VZResourceManager.h"
#include "support/ui/ItemSearch.h"

#include <QQmlContext>
#include <QRegularExpression>

namespace vz::test {
namespace {

/// A button of ours that assistive technology announces, but with no name: neither a text nor an accessible name.
bool isNamelessButton(const QQuickItem& item)
{
    if (!item.inherits("QQuickAbstractButton") || !item.property("text").toString().isEmpty())
        return false;
    // The controls inside Qt's own dialogs are its business.
    if (const QQmlContext* context = qmlContext(&item);
        context && context->baseUrl().path().contains("qt-project.org"_L1))
        return false;
    for (const QObject* child : item.children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return !child->property("ignored").toBool() && child->property("name").toString().isEmpty();
    }
    return true;
}

/// What no screen should show: a text key in place of its text, a placeholder left unfilled, or a button with no name.
QStringList flawsOn(QQuickItem& root)
{
    static const QRegularExpression key(
        uR"(^(air|flex|prompt|heading|inspectiontype|pt|EmailNotificationForm)(\.\w+)+$)"_s);
    static const QRegularExpression placeholder(uR"(\{\d+\})"_s);
    QStringList flaws;
    findItems(root, [&](const QQuickItem& item) {
        if (!isShown(item))
            return false;
        if (const QString text = drawnText(item); key.match(text).hasMatch() || placeholder.match(text).hasMatch())
            flaws.append(u"shows \"%1\""_s.arg(text));
        if (isNamelessButton(item))
            flaws.append(u"has a button with no name (%1 \"%2\")"_s.arg(QLatin1String(item.metaObject()->className()),
                                                                        item.objectName()));
        return false;
    });
    return flaws;
}

} // namespace

Studio::Studio(const QString& sceneName, FormFactor factor, const QString& language, const QDir& folder)
    : formFactor(factor)
{
    const QString subfolder = formFactor == FormFactor::Phone    ? u"phone"_s
                              : formFactor == FormFactor::Tablet ? u"tablet"_s
                                                                 : u"tablet-portrait"_s;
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
    // Now and then the offscreen platform hands back no picture at the first try.
    QImage picture = ui.grab();
    for (int retry = 0; picture.isNull() && retry < 3; ++retry)
        picture = ui.grab();
    if (picture.isNull())
        throw DriverError(u"Cannot take %1"_s.arg(file));
    if (!picture.save(file))
        throw DriverError(u"Cannot write %1"_s.arg(file));
    for (const QString& flaw : flawsOn(*ui.stage().contentItem()))
        m_flaws.append(u"%1 %2"_s.arg(file, flaw));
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
