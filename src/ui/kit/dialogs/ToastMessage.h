#pragma once

#include "platform/device/Timer.h"
#include "ui/navigation/PopUp.h"

#include <memory>

namespace vz {

/// A short notice that takes no input and fades out three seconds after it opened. See showToast() for the shared one.
class ToastMessage : public vz::PopUp {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToastMessageBase)
    Q_PROPERTY(QString message MEMBER m_message NOTIFY messageChanged)
    /// Where it may stand, in the window's coordinates: the pane of the screen that shows it, or the whole window,
    /// down to the bars at the bottom of what shows there. It follows them while they move.
    Q_PROPERTY(QRectF area MEMBER m_area NOTIFY areaChanged)
public:
    explicit ToastMessage(QQuickItem* parent = nullptr);
    ~ToastMessage() override;

    /// While it is open this replaces the text and leaves the time running. It stands over the screen of `over`, by
    /// default its owner.
    Q_INVOKABLE void show(const QString& message, QQuickItem* over = nullptr);

signals:
    void messageChanged();
    void areaChanged();

private:
    void follow(QQuickItem* over);
    void placeOver(QQuickItem* over);

    QString m_message;
    QRectF m_area;
    Timer m_stay;
    /// Holds the connections to what the area depends on.
    std::unique_ptr<QObject> m_following;
};

} // namespace vz
