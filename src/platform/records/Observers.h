#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace vz {

/// Keeps an observer registered. Hold it in the object that the observer refers to.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> observer) : m_observer(std::move(observer)) {}

private:
    std::shared_ptr<void> m_observer;
};

/// Those who want to hear of an Event. It is as small as a pointer until somebody does.
template <typename Event>
class Observers {
public:
    using Observer = std::function<void(const Event&)>;

    bool isEmpty() const { return !m_observers || m_observers->empty(); }

    Subscription add(Observer observer)
    {
        if (!m_observers)
            m_observers = std::make_unique<std::vector<std::weak_ptr<Observer>>>();
        std::erase_if(*m_observers, [](const auto& entry) { return entry.expired(); });
        auto shared = std::make_shared<Observer>(std::move(observer));
        m_observers->push_back(shared);
        return Subscription(std::move(shared));
    }

    /// An observer may subscribe, unsubscribe, or destroy the sender.
    void notify(const Event& event) const
    {
        if (isEmpty())
            return;
        for (const auto observers = *m_observers; const auto& entry : observers) {
            if (const auto observer = entry.lock())
                (*observer)(event);
        }
    }

private:
    std::unique_ptr<std::vector<std::weak_ptr<Observer>>> m_observers;
};

} // namespace vz
