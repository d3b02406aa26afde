/*
 * Builds a walk's plan from environment variables, where an unset or empty one keeps the default,
 * and writes the command that replays it.
 */
#include "Walk.h"

#include "platform/Literals.h"

#include <QProcessEnvironment>

namespace vz::test {

WalkPlan WalkPlan::fromEnvironment()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    WalkPlan plan;
    if (const QString seed = environment.value(u"SOAK_SEED"_s); !seed.isEmpty())
        plan.seed = seed.toULongLong();
    if (const QString steps = environment.value(u"SOAK_STEPS"_s); !steps.isEmpty())
        plan.steps = steps.toInt();
    if (const QString minutes = environment.value(u"SOAK_MINUTES"_s); !minutes.isEmpty()) {
        plan.duration = std::chrono::seconds(qRound(minutes.toDouble() * 60));
        // Minutes alone lift the step limit, so that time ends the walk: 0.5 gives 30 seconds.
        // With both set, the limit reached first ends it.
        if (environment.value(u"SOAK_STEPS"_s).isEmpty())
            plan.steps = std::numeric_limits<int>::max();
    }
    plan.traces = !environment.value(u"SOAK_TRACE"_s).isEmpty();
    const QString device = environment.value(u"SOAK_DEVICE"_s, u"phone"_s);
    plan.deviceName = device;
    // An unknown device walks as the phone and is renamed to it, so the replay command names what
    // was run.
    if (device == u"tablet")
        plan.formFactor = FormFactor::Tablet;
    else if (device == u"tablet-portrait")
        plan.formFactor = FormFactor::PortraitTablet;
    else
        plan.deviceName = u"phone"_s;
    return plan;
}

QString WalkPlan::replayCommand(int lastStep) const
{
    return u"scripts/soak --seed %1 --device %2 --steps %3"_s.arg(seed).arg(deviceName).arg(lastStep);
}

} // namespace vz::test
