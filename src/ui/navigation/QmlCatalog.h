#pragma once

#include <QHash>
#include <QQmlComponent>
#include <QString>
#include <QStringList>
#include <QUrl>

class QQmlEngine;

namespace vz {

/// The QML files of all linked modules by name, which is how a route finds its screen without knowing the feature.
class QmlCatalog {
public:
    explicit QmlCatalog(QQmlEngine& engine);

    /// Adds a file from outside the modules, or puts it in the place of one of theirs.
    void add(const QString& name, const QUrl& url);
    bool contains(const QString& name) const { return !urlOf(name).isEmpty(); }

    /// Compiled on first use. Null, with a warning, when the file is missing or faulty.
    QQmlComponent* component(const QString& name);

private:
    /// Found at its first use: each module's folder is asked for the name, and only a name that none of them holds
    /// directly has every folder listed, once.
    QUrl urlOf(const QString& name) const;

    QQmlEngine& m_engine;
    QStringList m_moduleFolders;
    mutable QHash<QString, QUrl> m_urls;
    mutable bool m_isListed = false;
    QHash<QString, QQmlComponent*> m_components;
};

} // namespace vz
