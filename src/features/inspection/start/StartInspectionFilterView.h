/*
 * Holds the start place as indexes into the lists that it offers, and passes it to the inspection
 * view. The sections depend on the chosen sublocation, while the other lists are constant for QML.
 */
#pragma once

#include "model/inspection/Inspection.h"
#include "shell/Routes.h"
#include "shell/scanning/BarcodeResult.h"
#include "ui/navigation/View.h"

#include <QStringList>

namespace vz {

/// Asks where a new inspection begins, and then makes way for the inspection view.
class StartInspectionFilterView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString locationName READ locationName CONSTANT)
    Q_PROPERTY(QStringList sublocations READ sublocations CONSTANT)
    Q_PROPERTY(QStringList sections READ sections NOTIFY placeChanged)
    Q_PROPERTY(QStringList areas READ areas CONSTANT)
    Q_PROPERTY(int sublocationIndex READ sublocationIndex NOTIFY placeChanged)
    Q_PROPERTY(int sectionIndex READ sectionIndex NOTIFY placeChanged)
    Q_PROPERTY(int areaIndex READ areaIndex NOTIFY placeChanged)
public:
    explicit StartInspectionFilterView(QQuickItem* parent = nullptr);

    QString locationName() const { return m_inspection->serviceLocation()->name(); }
    QStringList sublocations() const;
    QStringList sections() const;
    QStringList areas() const;
    // A position in the list of labels, not an ID; 0 is the leading entry for no sublocation.
    int sublocationIndex() const { return m_place.sublocationIndex; }
    int sectionIndex() const { return m_place.sectionIndex; }
    int areaIndex() const { return m_place.areaIndex; }

    Q_INVOKABLE void chooseSublocation(int index);
    Q_INVOKABLE void chooseSection(int index);
    Q_INVOKABLE void chooseArea(int index);
    Q_INVOKABLE void scan();

    Q_INVOKABLE void next();
    Q_INVOKABLE void skip();
    /// Abandons the new inspection.
    void goBack() override;

signals:
    // Covers the list of sections as well as the three indexes, so it must follow each change of
    // either.
    void placeChanged();

private:
    void barcodeScanned(const BarcodeScannedEvent& event);
    void moveToSublocation(int index);
    // Takes the index of the scanned sublocation, already found, and looks up the section by the
    // IDs in the code.
    void moveToSection(int sublocationIndex, const SublocationSectionHash& code);
    void begin(routes::StartPlace place);

    // Set once in the constructor and shared with the rest of the app, not a copy.
    Ref<Inspection> m_inspection;
    routes::StartPlace m_place;
    // The sections behind the labels, null until a sublocation is set. A section index is valid
    // only for the present list.
    List<Value> m_sections = nullptr;
};

} // namespace vz
