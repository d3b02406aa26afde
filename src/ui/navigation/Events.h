#pragma once

#include <QQuickItem>

#include <functional>
#include <type_traits>
#include <typeindex>
#include <utility>

/// Bubbling events: how a part of a screen tells whichever container it is in. An event is any plain struct; its type
/// says what happened and its members are the payload.
namespace vz {

/// What a listener may answer. One that returns nothing lets the event go on.
enum class Bubbling { Continue, Stop, Cancel };

/// The item that `item` reports to: its parent, or the owner of a pop-up or drawer.
QQuickItem* containerOf(const QQuickItem* item);

namespace detail {
QObject* addListener(QQuickItem* item, std::type_index type, std::function<Bubbling(const void*)> handler);
bool bubble(QQuickItem* source, std::type_index type, const void* event);
} // namespace detail

/// Offers `event` to the listeners of `source`, then of each of its containers. False if one of them cancelled it.
template <typename Event>
bool dispatchEvent(QQuickItem* source, const Event& event)
{
    return detail::bubble(source, typeid(Event), &event);
}

/// Calls `handler`, with the event or with nothing, for each `Event` that reaches `item`, until the item or the
/// returned listener is deleted.
template <typename Event, typename Handler>
QObject* addEventListener(QQuickItem* item, Handler handler)
{
    const auto call = [handler = std::move(handler)]([[maybe_unused]] const Event& event) {
        if constexpr (std::is_invocable_v<Handler, const Event&>)
            return handler(event);
        else
            return handler();
    };
    return detail::addListener(item, typeid(Event), [call](const void* event) {
        if constexpr (std::is_void_v<std::invoke_result_t<decltype(call), const Event&>>) {
            call(*static_cast<const Event*>(event));
            return Bubbling::Continue;
        } else {
            return call(*static_cast<const Event*>(event));
        }
    });
}

} // namespace vz
