/*
 * Exposes the inspection's sign-off fields to QML without keeping copies: getters read from the
 * inspection and setters write to it. Two signals cover all the properties, one for the names and
 * the password and one for the signatures.
 */
#pragma once

#include "features/inspection/InspectionTab.h"
#include "features/inspection/signoff/SignaturePad.h"

namespace vz {

/// The Sign-off tab. Each keystroke and each finished stroke goes straight into the inspection.
class SignoffView : public vz::InspectionTab {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY confirmationChanged)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY confirmationChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY confirmationChanged)
    Q_PROPERTY(bool hasPassword READ hasPassword NOTIFY confirmationChanged)
    Q_PROPERTY(QString clientSignaturePaths READ clientSignaturePaths NOTIFY signaturesChanged)
    Q_PROPERTY(QString verivezevSignaturePaths READ verivezevSignaturePaths NOTIFY signaturesChanged)
public:
    using InspectionTab::InspectionTab;

    // Reads through to the inspection, so a change made there by other code does not raise this
    // class's signal.
    QString firstName() const { return inspection().signoffName()->firstName(); }
    void setFirstName(const QString& name);
    QString lastName() const { return inspection().signoffName()->lastName(); }
    void setLastName(const QString& name);
    QString userName() const { return inspection().signoffUserName(); }
    void setUserName(const QString& name);
    // Tells QML whether a password is stored without exposing the digest itself.
    bool hasPassword() const { return !inspection().signoffPassword().isEmpty(); }
    /// Keeps its digest only.
    Q_INVOKABLE void setPassword(const QString& password);

    // Null, not merely empty, stands for no signature; initialize relies on the difference.
    QString clientSignaturePaths() const { return inspection().clientSignaturePaths(); }
    QString verivezevSignaturePaths() const { return inspection().verivezevSignaturePaths(); }
    // Each stores what the pad shows; an empty pad removes the signature.
    Q_INVOKABLE void takeClientSignature(vz::SignaturePad* pad);
    Q_INVOKABLE void takeVerivezevSignature(vz::SignaturePad* pad);

    Q_INVOKABLE void saveAndComplete();

signals:
    // Sent by each setter at every call, even if the value is the same.
    void confirmationChanged();
    void signaturesChanged();

protected:
    // Makes sure that a signature known only by its stroke text also has its drawing.
    void initialize() override;
    void activate() override;
};

} // namespace vz
