#include "ui/navigation/QmlCatalog.h"

#include "platform/Literals.h"

#include <QQmlEngine>
#include <QResource>

#include <functional>

namespace vz {

namespace {

/// A folder of the resources, which lists its entries without the file information that a directory walk makes for
/// each of them.
class ResourceFolder : public QResource {
public:
    explicit ResourceFolder(const QString& path) : QResource(path) {}

    using QResource::children;
    using QResource::isDir;
};

void forEachQmlFile(const QString& folder, const std::function<void(const QString& name, const QString& path)>& visit)
{
    for (const QString& entry : ResourceFolder(folder).children()) {
        const QString path = folder + u'/' + entry;
        // Asking whether an entry is a folder costs as much as listing one, so a file is known by its name.
        if (entry.endsWith(".qml"_L1))
            visit(entry.first(entry.indexOf(u'.')), path);
        else if (ResourceFolder(path).isDir())
            forEachQmlFile(path, visit);
    }
}

} // namespace

QmlCatalog::QmlCatalog(QQmlEngine& engine) : m_engine(engine)
{
    engine.addImportPath(u"qrc:/qt/qml"_s);
    forEachQmlFile(u":/qt/qml/Vadezod"_s,
                   [this](const QString& name, const QString& path) { add(name, QUrl(u"qrc"_s + path)); });
}

void QmlCatalog::add(const QString& name, const QUrl& url)
{
    m_urls.insert(name, url);
    m_components.remove(name);
}

QQmlComponent* QmlCatalog::component(const QString& name)
{
    if (!contains(name)) {
        qWarning("No linked module has a file %ls.qml", qUtf16Printable(name));
        return nullptr;
    }
    QQmlComponent*& component = m_components[name];
    if (!component)
        component = new QQmlComponent(&m_engine, m_urls.value(name), &m_engine);
    if (component->isError()) {
        qWarning("%ls", qUtf16Printable(component->errorString()));
        return nullptr;
    }
    return component;
}

} // namespace vz
