/*
 * Moves picker wheels in a test by picking the row directly instead of by a gesture, and wraps
 * that in the taps that open a list and confirm it.
 */
#include "support/ui/Pickers.h"

#include "platform/Literals.h"
#include "ui/kit/pickers/VZSpinnerList.h"

namespace vz::test {

void spin(UiDriver& ui, const Target& wheel, const QString& row)
{
    auto* list = qobject_cast<VZSpinnerList*>(&ui.find(wheel));
    // find() may return a hidden wheel, so visibility is checked before the labels.
    if (!list || !list->isVisible() || !list->labels().contains(row))
        throw DriverError(u"\"%1\" does not offer \"%2\""_s.arg(wheel.label, row));
    list->pick(int(list->labels().indexOf(row)));
    ui.settle();
}

void choose(UiDriver& ui, const Target& selectionList, const QString& row)
{
    QQuickItem& picker = ui.find(selectionList);
    const bool confirms = picker.property("confirmSelection").toBool();
    ui.tap(ui.find("titleGroup", &picker));
    spin(ui, ui.find("list", &picker), row);
    if (confirms)
        ui.tap(ui.find("okButton", &picker));
}

} // namespace vz::test
