/*
 * Connects the wheels that the skin attaches with the rules in DateWheels. start() rebuilds the
 * rules from the given date and the settings, and refreshes the wheels or asks for others through
 * wheelNames. When a wheel settles, follow() passes its row to the rules and shows the result on
 * the others, since one turn can change what they offer.
 */
#include "ui/kit/pickers/DateSpinner.h"

#include "model/VZResourceManager.h"
#include "platform/Literals.h"
#include "platform/device/Clock.h"

#include <algorithm>

namespace vz {
namespace {

/// In the order of DateWheels::Part.
const QStringList partNames{u"year"_s, u"month"_s, u"day"_s, u"date"_s, u"hour"_s, u"minute"_s, u"meridiem"_s};

} // namespace

DateSpinner::DateSpinner(QQuickItem* parent) : QQuickItem(parent), m_displayMode(u"date"_s)
{
    connect(this, &DateSpinner::settingsChanged, this, &DateSpinner::start);
    start();
}

void DateSpinner::setSelectedDate(const QDateTime& date)
{
    m_givenDate = date;
    start();
}

bool DateSpinner::isSpinning() const
{
    return std::ranges::any_of(m_wheels, [](const auto& entry) { return entry.second && entry.second->isSpinning(); });
}

void DateSpinner::attach(const QString& name, QQuickItem* item)
{
    // The name must be one of partNames, as its position there is the value of the part.
    const auto part = DateWheels::Part(partNames.indexOf(name));
    auto* wheel = qobject_cast<VZSpinnerList*>(item);
    m_wheels[part] = wheel;
    connect(wheel, &VZSpinnerList::settled, this, [this, part, wheel] { follow(part, wheel->selectedIndex()); });
    show(part, *wheel);
}

QDateTime DateSpinner::present() const
{
    const QDateTime now = Clock::current().now();
    if (m_displayMode == "date"_L1)
        return now.date().startOfDay();
    const int minute = now.time().minute();
    // Rounds down to a step: 10:38 with steps of 5 gives 10:35.
    return {now.date(), QTime(now.time().hour(), minute - minute % m_minStepSize)};
}

void DateSpinner::start()
{
    // Must come first, because present() and DateWheels both divide by the step.
    m_minStepSize = std::max(m_minStepSize, 1);
    m_rules = DateWheels(m_givenDate.isValid() ? m_givenDate : present(), m_minStepSize,
                         QLocale(VZResourceManager::locale()), Clock::current().now().date().year());
    QStringList names;
    for (const DateWheels::Part part : m_rules.partsOf(m_displayMode))
        names.append(partNames.at(int(part)));

    // Other names mean other wheels. The old ones are dropped before the signal, so that those
    // attached in answer to it are kept.
    if (std::exchange(m_wheelNames, names) != names) {
        m_wheels.clear();
        emit wheelNamesChanged();
    }
    for (const auto& [part, wheel] : m_wheels) {
        if (wheel)
            show(part, *wheel);
    }
    emit selectedDateChanged();
}

void DateSpinner::show(DateWheels::Part part, VZSpinnerList& wheel) const
{
    const DateWheels::Wheel content = m_rules.wheel(part);
    wheel.setWraps(content.wraps);
    wheel.setLabels(content.labels);
    wheel.setSelectedIndex(content.index);
}

void DateSpinner::follow(DateWheels::Part turned, int index)
{
    m_rules.turn(turned, index);
    for (const auto& [part, wheel] : m_wheels) {
        // A wheel in motion gets new labels but no index, which would interfere with its turn; its
        // own settling brings it back here.
        if (wheel && wheel->isSpinning())
            wheel->setLabels(m_rules.wheel(part).labels);
        else if (wheel)
            show(part, *wheel);
    }
    emit selectedDateChanged();
    emit settled();
}

} // namespace vz
