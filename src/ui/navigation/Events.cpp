/*
 * Carries an event from an item up through its containers to the handlers registered for its type.
 * Handlers hang on the items as child objects, so bubble() finds them by walking the path, and
 * they are destroyed with their item. Types must match exactly, since handlers receive the event
 * as an untyped pointer.
 */
#include "ui/navigation/Events.h"

#include "ui/navigation/AbstractDrawer.h"
#include "ui/navigation/PopUp.h"

#include <QPointer>

#include <vector>

namespace vz {
namespace {

class Listener : public QObject {
public:
    Listener(QObject* item, std::type_index eventType, std::function<Bubbling(const void*)> eventHandler)
        : QObject(item), type(eventType), handler(std::move(eventHandler))
    {}

    const std::type_index type;
    const std::function<Bubbling(const void*)> handler;
};

/// Collected before any of them runs, because a handler may take the path apart.
std::vector<QPointer<Listener>> listenersFrom(const QQuickItem* source, std::type_index type)
{
    std::vector<QPointer<Listener>> listeners;
    for (const QQuickItem* item = source; item; item = containerOf(item)) {
        for (QObject* child : item->children()) {
            // Listener has no Q_OBJECT of its own, so qobject_cast could not tell it from other
            // children.
            if (auto* listener = dynamic_cast<Listener*>(child); listener && listener->type == type)
                listeners.emplace_back(listener);
        }
    }
    return listeners;
}

} // namespace

QQuickItem* containerOf(const QQuickItem* item)
{
    // Pop-ups and drawers continue at their owner instead of their visual parent; without an owner
    // the path ends there.
    if (const auto* popUp = qobject_cast<const PopUp*>(item))
        return popUp->owner();
    if (const auto* drawer = qobject_cast<const AbstractDrawer*>(item))
        return drawer->owner();
    return item->parentItem();
}

QObject* detail::addListener(QQuickItem* item, std::type_index type, std::function<Bubbling(const void*)> handler)
{
    return new Listener(item, type, std::move(handler));
}

bool detail::bubble(QQuickItem* source, std::type_index type, const void* event)
{
    for (const auto& listener : listenersFrom(source, type)) {
        // An earlier handler has destroyed this listener.
        if (!listener)
            continue;
        const auto handler = listener->handler; // It may delete its own listener.
        // Any answer but Continue ends the walk, and only Cancel makes the result false.
        if (const Bubbling answer = handler(event); answer != Bubbling::Continue)
            return answer != Bubbling::Cancel;
    }
    return true;
}

} // namespace vz
