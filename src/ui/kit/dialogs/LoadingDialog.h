#pragma once

#include "platform/device/Timer.h"
#include "ui/navigation/PopUp.h"

#include <map>

namespace vz {

/// The busy dialog. It is open while any BusyWait lasts, shows itself only after half a second, and is never modal.
class LoadingDialog : public vz::PopUp {
    Q_OBJECT
    QML_NAMED_ELEMENT(LoadingDialogBase)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool revealed READ isRevealed NOTIFY revealedChanged)
public:
    explicit LoadingDialog(QQuickItem* parent = nullptr);

    /// The one that all views share.
    static LoadingDialog& of(const QQuickItem* item);

    /// That of the latest wait which has one, else "Loading...".
    QString message() const;
    bool isRevealed() const { return m_revealed; }

signals:
    void messageChanged();
    void revealedChanged();

private:
    friend class BusyWait;

    int beginWait(const QString& message);
    void setWaitMessage(int wait, const QString& message);
    void endWait(int wait);
    void reset();
    void setRevealed(bool revealed);

    std::map<int, QString> m_waits;
    Timer m_delay;
    int m_lastWait = 0;
    bool m_revealed = false;
};

} // namespace vz
