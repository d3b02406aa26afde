#pragma once

#include "platform/http/HttpClient.h"

#include <QtQml/qqmlregistration.h>

namespace vz {

/// Fetches the picture that a server's path names, once. A stored picture's path fetches nothing.
class PictureDownload : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path MEMBER m_path WRITE setPath NOTIFY pathChanged)
    /// Empty until they have arrived, and after a failure.
    Q_PROPERTY(QByteArray bytes MEMBER m_bytes NOTIFY progressed)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY progressed)
public:
    void setPath(const QString& path);

signals:
    void pathChanged();
    void progressed();

private:
    void take(const HttpResponse& response);

    QString m_path;
    QByteArray m_bytes;
    bool m_loading = false;
    HttpCall m_call;
};

} // namespace vz
