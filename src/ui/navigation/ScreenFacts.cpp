/*
 * Gives QML the Stage's own ScreenFacts instead of a new one, and reports real changes of the
 * window size.
 */
#include "ui/navigation/ScreenFacts.h"

#include "ui/navigation/Stage.h"

namespace vz {

ScreenFacts* ScreenFacts::create(QQmlEngine* engine, QJSEngine*)
{
    ScreenFacts* facts = &Stage::of(*engine).screenFacts();
    // It is a member of the Stage, so the engine must not delete it.
    QQmlEngine::setObjectOwnership(facts, QQmlEngine::CppOwnership);
    return facts;
}

void ScreenFacts::setWindowSize(QSize size)
{
    if (std::exchange(m_windowSize, size) != size)
        emit resized();
}

} // namespace vz
