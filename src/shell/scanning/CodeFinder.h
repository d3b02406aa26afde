#pragma once

#include <QImage>
#include <QObject>

namespace vz {

/// Looks for a QR code or a one-dimensional code in camera frames, off the UI thread.
class CodeFinder : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Of the frames that arrive while it is busy, it looks only at the last.
    void examine(const QImage& frame);

signals:
    void found(const QString& text);

private:
    void finish(const QString& text);

    QImage m_waiting;
    bool m_isBusy = false;
};

} // namespace vz
