#pragma once

#include "support/ManualClock.h"
#include "support/ui/ManualAnimations.h"
#include "ui/navigation/Stage.h"

#include <QImage>
#include <QStringList>

#include <chrono>
#include <functional>
#include <stdexcept>

namespace vz::test {

/// Thrown when the driver cannot do what a user could not do either. It ends the test with its message.
struct DriverError : std::runtime_error {
    explicit DriverError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// What to act on: an item, or a string that is an object name, a text on screen or an icon button's name.
struct Target {
    Target(const char* nameOrText) : label(QString::fromUtf8(nameOrText)) {}
    Target(QString nameOrText) : label(std::move(nameOrText)) {}
    Target(QQuickItem& target) : label(target.objectName()), item(&target) {}

    QString label;
    QQuickItem* item = nullptr;
};

/// Works a stage as a user would. Each action ends with settle(), so animations take no time; the clock moves only in
/// advance(). Construct it before anything animates.
class UiDriver {
public:
    enum class Pointer { Mouse, Touch };

    explicit UiDriver(ManualClock& clock) : m_clock(clock) {}

    /// Shows the stage and works on it from now on.
    void attach(Stage& stage);
    Stage& stage() const { return *m_stage; }
    /// The mouse is the default, because only its events carry made-up times: a drag by touch has no steady speed.
    void usePointer(Pointer pointer) { m_pointer = pointer; }

    /// The first match that is shown, the topmost pop-up first; else a hidden one. Throws if there is none.
    QQuickItem& find(const Target& target, QQuickItem* within = nullptr);
    /// Every match that is shown, from top to bottom and left to right.
    QList<QQuickItem*> findAll(const Target& target, QQuickItem* within = nullptr);
    bool shows(const Target& target) { return !findAll(target).isEmpty(); }
    QString textOf(const Target& target) { return find(target).property("text").toString(); }
    /// The texts shown in `within`, or anywhere, from top to bottom; glyphs are left out.
    QStringList texts(QQuickItem* within = nullptr);

    /// Scrolls to the target and taps its middle. Throws if it is hidden, covered or disabled.
    void tap(const Target& target);
    void tapAt(QPointF scenePoint);
    /// Drags from the target's middle and rests before letting go, so nothing flicks on.
    void drag(const Target& target, QPointF distance);
    /// Taps a text field and types over what it holds. "\n" is the return key.
    void type(const Target& target, const QString& text);
    /// Pastes with the keys into the field that has the focus, as from another program.
    void paste(const QString& text);
    /// Turns the mouse wheel over the target's middle by so many notches; a positive number scrolls up.
    void wheel(const Target& target, int notches);
    void pressKey(Qt::Key key);
    void back() { pressKey(Qt::Key_Back); }
    void rotate();

    /// The steps of a gesture, in scene coordinates.
    void press(QPointF scenePoint);
    void moveTo(QPointF scenePoint);
    void release();
    QPointF centreOf(const Target& target);

    /// Runs the event loop until `condition` holds, for answers from a socket or the store. Throws if it never does.
    void waitUntil(const std::function<bool()>& condition);
    void waitFor(const Target& target);
    void advance(std::chrono::milliseconds duration);

    /// Delivers what is posted or computed, runs the animations to their end and lays the items out.
    void settle();
    /// While held, animations move only in animate(), so that a test can look at one under way.
    void holdAnimations(bool hold = true) { m_holdsAnimations = hold; }
    void animate(std::chrono::milliseconds duration);

    QImage grab();

private:
    QList<QQuickItem*> matches(const Target& target, QQuickItem* within);
    QPointF reach(const Target& target);
    void flush();

    Stage* m_stage = nullptr;
    ManualClock& m_clock;
    ManualAnimations m_animations;
    Pointer m_pointer = Pointer::Mouse;
    QPoint m_position;
    bool m_holdsAnimations = false;
};

} // namespace vz::test
