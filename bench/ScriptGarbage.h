#pragma once

#include "shell/DERurederar.h"

#include <QQmlEngine>

namespace vz::bench {

/// Collects what the screens' scripts have left, before a sample, so that each sample pays for collecting its own
/// garbage and not for what the samples before it left.
inline void collectScriptGarbage()
{
    QQmlEngine* engine = qmlEngine(app().navigator().activeView());
    if (!engine)
        qFatal("The screen on top has no script engine.");
    engine->collectGarbage();
}

} // namespace vz::bench
