#pragma once

#include "features/upload/InspectionUploadManager.h"
#include "features/upload/UploadSteps.h"
#include "ui/navigation/View.h"

namespace vz {

/// Uploads the inspection in progress: asks what to do about unrated items, then shows how the upload goes.
class InspectionUploadView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Panel panel MEMBER m_panel NOTIFY panelChanged)
    Q_PROPERTY(vz::UploadSteps* steps READ steps CONSTANT)
    Q_PROPERTY(Outcome outcome READ outcome NOTIFY outcomeChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY outcomeChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY outcomeChanged)
public:
    enum class Panel { None, UnratedSSA, UnratedServices, Progress };
    Q_ENUM(Panel)

    /// After Refused the user queues or discards the inspection; after NotStored it is still in progress.
    enum class Outcome { Pending, Complete, Error, Refused, NotStored };
    Q_ENUM(Outcome)

    enum class Choice { DefaultRating, NotApplicable, Partial };
    Q_ENUM(Choice)

    Q_INVOKABLE void choose(Choice choice, Panel panel);
    Q_INVOKABLE void saveLocally();
    Q_INVOKABLE void discard();
    Q_INVOKABLE void goToLocation();
    void goBack() override;
    void handleBackKey() override;

    UploadSteps* steps() { return &m_steps; }
    Outcome outcome() const;
    QString errorText() const;
    bool canGoBack() const;

signals:
    void panelChanged();
    void outcomeChanged();

protected:
    void initialize() override;
    void activate() override;

private:
    void showPanel(Panel panel);

    InspectionUploadManager m_manager;
    UploadSteps m_steps;
    Panel m_panel = Panel::None;
};

} // namespace vz
