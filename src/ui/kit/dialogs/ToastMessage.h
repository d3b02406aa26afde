#pragma once

#include "platform/device/Timer.h"
#include "ui/navigation/PopUp.h"

namespace vz {

/// A short notice that takes no input and fades out three seconds after it opened. See showToast() for the shared one.
class ToastMessage : public vz::PopUp {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToastMessageBase)
    Q_PROPERTY(QString message MEMBER m_message NOTIFY messageChanged)
    /// The part of the window over which it stands, in the window's coordinates; empty for the whole window.
    Q_PROPERTY(QRectF area MEMBER m_area NOTIFY messageChanged)
public:
    explicit ToastMessage(QQuickItem* parent = nullptr);

    /// While it is open this replaces the text and leaves the time running.
    Q_INVOKABLE void show(const QString& message, const QRectF& area = {});

signals:
    void messageChanged();

private:
    QString m_message;
    QRectF m_area;
    Timer m_stay;
};

} // namespace vz
