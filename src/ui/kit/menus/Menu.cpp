/*
 * Shows a list of entries as a pop-up, in one form on tablets and another elsewhere, and runs the
 * function of the entry that was chosen.
 */
#include "ui/kit/menus/Menu.h"

#include "platform/Literals.h"
#include "ui/navigation/PopUp.h"
#include "ui/navigation/Stage.h"

namespace vz {
namespace {

QVariantList buttonsFor(const std::vector<MenuEntry>& entries)
{
    QVariantList buttons;
    for (const MenuEntry& entry : entries)
        buttons << QVariantMap{
            {u"label"_s, entry.label}, {u"acts"_s, bool(entry.clickFunction)}, {u"warns"_s, entry.warns}};
    return buttons;
}

} // namespace

PopUp& showMenu(QQuickItem* owner, std::vector<MenuEntry> entries)
{
    // This has to come before the buttons are built and the list is captured: the pop-up answers
    // with an index, which must mean the same entry in both.
    std::erase_if(entries, [](const MenuEntry& entry) { return entry.label.isEmpty(); });
    Stage& stage = Stage::of(owner);
    auto* menu = stage.create<PopUp>(stage.isTablet() ? u"MenuCallout"_s : u"MenuActionSheet"_s, owner);
    menu->setProperty("buttons", buttonsFor(entries));
    QObject::connect(menu, &PopUp::closed, menu, [menu, entries](bool chosen, const QVariant& index) {
        // The deletion waits for the event loop, so the chosen function still runs from this
        // handler's own copy of the entries.
        menu->deleteLater();
        if (chosen)
            entries.at(index.toUInt()).clickFunction();
    });
    menu->open();
    return *menu;
}

} // namespace vz
