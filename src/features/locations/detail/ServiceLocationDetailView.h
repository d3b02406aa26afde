#pragma once

#include "features/locations/detail/TemplateChoice.h"
#include "model/locations/ServiceLocation.h"
#include "ui/navigation/View.h"

namespace vz {

class AppData;
class InspectionTemplateType;

/// One location with its contacts, and the place where an inspection of it starts. On a tablet it may show none.
class ServiceLocationDetailView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasLocation READ hasLocation NOTIFY locationChanged)
    Q_PROPERTY(QString locationName READ locationName NOTIFY locationChanged)
    Q_PROPERTY(bool favorite READ isFavorite NOTIFY favoriteChanged)
    Q_PROPERTY(QVariantList slContactInfo READ slContactInfo NOTIFY locationChanged)
    Q_PROPERTY(vz::ListModel* contacts READ contacts CONSTANT)
    Q_PROPERTY(vz::TemplateChoice* jobTemplates READ jobTemplates CONSTANT)
    Q_PROPERTY(vz::TemplateChoice* customQuestionTemplates READ customQuestionTemplates CONSTANT)
    /// Their names, after a row that asks for a choice.
    Q_PROPERTY(QStringList inspectionTemplateTypes READ inspectionTemplateTypes NOTIFY locationChanged)
    Q_PROPERTY(bool canStart MEMBER m_canStart NOTIFY canStartChanged)
    Q_PROPERTY(bool mayChooseTemplates READ mayChooseTemplates CONSTANT)
    Q_PROPERTY(bool isAboveDashboard READ isAboveDashboard CONSTANT)
    /// On a tablet the list beside the page has the back button, unless the list slides in over a dashboard's page.
    Q_PROPERTY(bool showsBackButton READ showsBackButton NOTIFY showsBackButtonChanged)
public:
    explicit ServiceLocationDetailView(QQuickItem* parent = nullptr);

    bool hasLocation() const { return m_location != nullptr; }
    QString locationName() const { return m_location ? m_location->name() : QString(); }
    bool isFavorite() const { return m_location && m_location->favorite(); }
    QVariantList slContactInfo() const;
    ListModel* contacts() { return &m_contacts; }
    TemplateChoice* jobTemplates() { return &m_jobTemplates; }
    TemplateChoice* customQuestionTemplates() { return &m_customQuestionTemplates; }
    QStringList inspectionTemplateTypes() const;
    static bool mayChooseTemplates();
    static bool isAboveDashboard();
    bool showsBackButton() const;

    /// With the ticked templates.
    Q_INVOKABLE void startInspection();
    /// `row` counts in `inspectionTemplateTypes`.
    Q_INVOKABLE void startInspectionOfType(int row);
    Q_INVOKABLE void toggleFavorite();
    Q_INVOKABLE void openReports();
    Q_INVOKABLE static void openLink(const QUrl& url);
    /// Brings the list pane in, on an upright tablet.
    Q_INVOKABLE void showLocations();

    void goBack() override;

signals:
    void locationChanged();
    void favoriteChanged();
    void canStartChanged();
    void showsBackButtonChanged();

protected:
    void initialize() override;
    void activate() override;
    void deactivate() override;
    void viewDataChanged() override;

private:
    void loadTemplates();
    void start(std::function<void(AppData&)> createInspection);
    void setCanStart(bool canStart);

    Ref<ServiceLocation> m_location;
    RowModel<Ref<PersonBase>> m_contacts;
    TemplateChoice m_jobTemplates;
    TemplateChoice m_customQuestionTemplates;
    RefList<InspectionTemplateType> m_templateTypes = nullptr;
    bool m_canStart = true;
};

} // namespace vz
