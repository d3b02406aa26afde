/*
 * Lists the persons of all three groups in one run of rows, with a heading above the first of each
 * group. A tap flips the person's flag and emits contactSelected(), but the names of the chosen
 * persons are a snapshot that only refresh() renews. Whoever changes flags from outside has to
 * call it as well.
 */
#include "features/workorders/compose/RecipientPicker.h"

#include "platform/Literals.h"
#include "ui/theme/Texts.h"

namespace vz {
namespace {

QString listedNameOf(const Ref<MessagePerson>& person)
{
    return person->name() ? person->name()->getLastFirst() : QString();
}

} // namespace

RecipientPicker::RecipientPicker(QQuickItem* parent)
    : QQuickItem(parent), m_contacts{{"name", listedNameOf},
                                     {"selected", &MessagePerson::selected},
                                     {"locked", [](const Ref<MessagePerson>& person) { return !person->enabled(); }},
                                     {"heading", std::bind_front(&RecipientPicker::headingAbove, this)}}
{}

void RecipientPicker::setGroups(const RecipientGroups& groups)
{
    // Has to precede setRows(), because headingAbove() looks up each row's person in m_groups.
    m_groups = groups;
    m_contacts.setRows(groups.everyone());
    refresh();
}

void RecipientPicker::toggle(int row)
{
    if (!m_contacts.holds(row))
        return;
    const Ref<MessagePerson> person = m_contacts.at(row);
    // A locked person keeps the present state, and no signal is sent.
    if (!person->enabled())
        return;
    person->setSelected(!person->selected());
    emit contactSelected();
}

void RecipientPicker::refresh()
{
    m_chosenNames = m_groups.selectedNames();
    emit chosenNamesChanged();
}

QString RecipientPicker::headingAbove(const Ref<MessagePerson>& person) const
{
    // Compares records, not names. If `all` is empty and `select` has two persons, the first of
    // them carries the heading for `select`, the second none, and the heading for `all` does not
    // appear.
    const auto leads = [&person](const RefList<MessagePerson>& group) {
        return !group.isEmpty() && group.first() == person;
    };
    if (leads(m_groups.all))
        return Texts::get(u"air.prompt.AllMessagePermissions"_s);
    if (leads(m_groups.select))
        return Texts::get(m_isClient ? u"air.prompt.SelectRecipients"_s : u"air.prompt.SelectMessagePermissions"_s);
    return leads(m_groups.none) ? Texts::get(u"air.prompt.NoMessagePermissions"_s) : QString();
}

} // namespace vz
