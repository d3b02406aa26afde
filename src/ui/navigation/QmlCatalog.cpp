#include "ui/navigation/QmlCatalog.h"

#include "platform/Literals.h"

#include <QQmlEngine>
#include <QResource>

#include <functional>
#include <utility>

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

const QString modulesFolder = u":/qt/qml/Vadezod"_s;

} // namespace

// Listing the files of every module cost a start far more than the few that it looks up.
QmlCatalog::QmlCatalog(QQmlEngine& engine) : m_engine(engine)
{
    engine.addImportPath(u"qrc:/qt/qml"_s);
    // The later of two modules that hold a name would win a listing, so it is asked first.
    for (const QString& entry : ResourceFolder(modulesFolder).children())
        m_moduleFolders.prepend(modulesFolder + u'/' + entry);
}

void QmlCatalog::add(const QString& name, const QUrl& url)
{
    m_urls.insert(name, url);
    m_components.remove(name);
}

QUrl QmlCatalog::urlOf(const QString& name) const
{
    if (const auto known = m_urls.constFind(name); known != m_urls.cend())
        return *known;
    const QString file = name + ".qml"_L1;
    for (const QString& folder : m_moduleFolders) {
        if (const QString path = folder + u'/' + file; QResource(path).isValid())
            return *m_urls.insert(name, QUrl(u"qrc"_s + path));
    }
    if (std::exchange(m_isListed, true))
        return {};
    forEachQmlFile(modulesFolder, [this](const QString& each, const QString& path) {
        if (!m_urls.contains(each))
            m_urls.insert(each, QUrl(u"qrc"_s + path));
    });
    return m_urls.value(name);
}

QQmlComponent* QmlCatalog::component(const QString& name)
{
    const QUrl url = urlOf(name);
    if (url.isEmpty()) {
        qWarning("No linked module has a file %ls.qml", qUtf16Printable(name));
        return nullptr;
    }
    QQmlComponent*& component = m_components[name];
    if (!component)
        component = new QQmlComponent(&m_engine, url, &m_engine);
    if (component->isError()) {
        qWarning("%ls", qUtf16Printable(component->errorString()));
        return nullptr;
    }
    return component;
}

} // namespace vz
