#pragma once

#include "ui/navigation/View.h"

namespace vz {

/// Takes the user name and the password. It is also where the inspections of an older store are converted.
class LogInView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loggingIn MEMBER m_loggingIn NOTIFY loggingInChanged)
    Q_PROPERTY(QString deviceName READ deviceName CONSTANT)
    Q_PROPERTY(QString screenSize READ screenSize CONSTANT)
public:
    Q_INVOKABLE void login(const QString& userName, const QString& password);
    Q_INVOKABLE void openForgotPassword(const QString& userName);

    QString deviceName() const;
    QString screenSize() const;

signals:
    void loggingInChanged();

protected:
    void initialize() override;
    void activate() override;

private:
    void setLoggingIn(bool loggingIn);
    void convertLegacyInspections();

    bool m_loggingIn = false;
};

} // namespace vz
