/*
 * Lets the user choose a sublocation, section and area by hand or by scan, and then replaces
 * itself with the inspection view at that place. Choosing a sublocation reloads the sections and
 * resets the section, so the two stay consistent. Choices from the lists are checked against the
 * same labels that QML shows.
 */
#include "features/inspection/start/StartInspectionFilterView.h"

#include "features/inspection/Endings.h"
#include "features/inspection/PlaceChoices.h"
#include "session/AppData.h"
#include "shell/scanning/BarcodeScannerUtil.h"
#include "store/InspectionDAO.h"
#include "ui/navigation/ViewNavigator.h"

namespace vz {

StartInspectionFilterView::StartInspectionFilterView(QQuickItem* parent)
    : View(parent), m_inspection(AppData::getInstance().currentInspection())
{
    // The methods use the inspection without a check, so one must be in progress before this view
    // is created.
    Q_ASSERT(m_inspection);
}

QStringList StartInspectionFilterView::sublocations() const
{
    return placeNames(m_inspection->sublocations(), u"prompt.NoneSublocation"_s);
}

QStringList StartInspectionFilterView::sections() const
{
    return placeNames(m_sections, u"prompt.NoneSection"_s);
}

QStringList StartInspectionFilterView::areas() const
{
    return valueNames(m_inspection->areas(), u"air.prompt.AnyAllArea"_s);
}

void StartInspectionFilterView::chooseSublocation(int index)
{
    if (index < 0 || index >= sublocations().size())
        return;
    // Choosing the same sublocation again changes nothing and so keeps the chosen section.
    if (index != m_place.sublocationIndex)
        moveToSublocation(index);
}

void StartInspectionFilterView::chooseSection(int index)
{
    if (index < 0 || index >= sections().size())
        return;
    m_place.sectionIndex = index;
    emit placeChanged();
}

void StartInspectionFilterView::chooseArea(int index)
{
    if (index < 0 || index >= areas().size())
        return;
    m_place.areaIndex = index;
    emit placeChanged();
}

void StartInspectionFilterView::scan()
{
    BarcodeScannerUtil::scanBarcode(this, {this, &StartInspectionFilterView::barcodeScanned});
}

void StartInspectionFilterView::next()
{
    // Passes on the choices made so far; skip passes a default place instead and ignores them.
    begin(m_place);
}

void StartInspectionFilterView::skip()
{
    begin({});
}

void StartInspectionFilterView::goBack()
{
    if (isActive())
        discardInspection(*this);
}

void StartInspectionFilterView::barcodeScanned(const BarcodeScannedEvent& event)
{
    const auto code = scannedPlace(this, *m_inspection, event);
    const int index = code ? indexOfPlace(m_inspection->sublocations(), code->sublocationID()) : 0;
    // Index 0 is the entry for no sublocation, so a scan without a known place leaves the choices
    // alone.
    if (index == 0)
        return;
    if (BarcodeScannerUtil::isSublocation(event.result->type))
        moveToSublocation(index);
    else if (BarcodeScannerUtil::isSection(event.result->type))
        moveToSection(index, *code);
}

void StartInspectionFilterView::moveToSublocation(int index)
{
    m_place.sublocationIndex = index;
    m_sections = sectionsAt(*m_inspection, index);
    // The old section index would point into the new list at an unrelated section. This call also
    // sends placeChanged for the sublocation and the list.
    chooseSection(0);
}

// A scan finds only the location's own sections, not those that a template type adds.
void StartInspectionFilterView::moveToSection(int sublocationIndex, const SublocationSectionHash& code)
{
    const auto ownSections = InspectionDAO().loadSectionsForFilter(code.serviceLocationID(), code.sublocationID());
    // Moving first loads the sections of the scanned sublocation, in which the section's index is
    // then looked up.
    if (ownSections.find([&code](const auto& section) { return section->id() == code.sectionID(); }))
        moveToSublocation(sublocationIndex);
    else
        m_sections = nullptr;
    chooseSection(indexOfPlace(m_sections, code.sectionID()));
}

void StartInspectionFilterView::begin(routes::StartPlace place)
{
    // Once another view is active, a late tap must not replace that one.
    if (isActive())
        navigator()->replaceTop(routes::inspection(place));
}

} // namespace vz
