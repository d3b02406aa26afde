#include "ui/navigation/QmlCatalog.h"

#include "platform/Literals.h"

#include <QDirIterator>
#include <QQmlEngine>

namespace vz {

QmlCatalog::QmlCatalog(QQmlEngine& engine) : m_engine(engine)
{
    engine.addImportPath(u"qrc:/qt/qml"_s);
    QDirIterator files(u":/qt/qml/Vadezod"_s, {u"*.qml"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        add(file.baseName(), QUrl(u"qrc"_s + file.filePath()));
    }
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
