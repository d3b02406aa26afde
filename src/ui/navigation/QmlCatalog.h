#pragma once

#include <QHash>
#include <QQmlComponent>
#include <QString>
#include <QUrl>

class QQmlEngine;

namespace vz {

/// The QML files of all linked modules by name, which is how a route finds its screen without knowing the feature.
class QmlCatalog {
public:
    explicit QmlCatalog(QQmlEngine& engine);

    /// Adds a file from outside the modules, or puts it in the place of one of theirs.
    void add(const QString& name, const QUrl& url);
    bool contains(const QString& name) const { return m_urls.contains(name); }

    /// Compiled on first use. Null, with a warning, when the file is missing or faulty.
    QQmlComponent* component(const QString& name);

private:
    QQmlEngine& m_engine;
    QHash<QString, QUrl> m_urls;
    QHash<QString, QQmlComponent*> m_components;
};

} // namespace vz
