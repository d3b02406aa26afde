#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <variant>

namespace vz {

/// A function bound to the receiver it works on. Calling it does nothing once that receiver is gone, or when it is
/// empty, so a late answer needs no care from either side:
///
///     dao.save(record, {this, [this] { refresh(); }}, {this, &ListView::showError});
template <typename... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;

    Callback(const QObject* receiver, Function function)
        : m_receiver(QPointer<const QObject>(receiver)), m_function(std::move(function))
    {}

    template <typename Receiver, typename Class, typename... Parameters>
    Callback(Receiver* receiver, void (Class::*method)(Parameters...))
        : Callback(receiver, Function(std::bind_front(method, receiver)))
    {}

    /// For a receiver that is no QObject. It is not kept waiting for the call, only alive during it.
    Callback(std::weak_ptr<const void> receiver, Function function)
        : m_receiver(std::move(receiver)), m_function(std::move(function))
    {}

    /// For a function that owns everything it touches and must run whoever has left.
    static Callback detached(Function function)
    {
        Callback callback;
        callback.m_function = std::move(function);
        return callback;
    }

    /// Whether a call would reach anybody.
    explicit operator bool() const
    {
        if (const auto* object = std::get_if<QPointer<const QObject>>(&m_receiver))
            return m_function && !object->isNull();
        if (const auto* shared = std::get_if<std::weak_ptr<const void>>(&m_receiver))
            return m_function && !shared->expired();
        return bool(m_function);
    }

    void operator()(Args... args) const
    {
        if (!*this)
            return;
        const auto* shared = std::get_if<std::weak_ptr<const void>>(&m_receiver);
        const auto receiver = shared ? shared->lock() : nullptr;
        const Function function = m_function; // The call may replace or destroy this callback.
        function(std::forward<Args>(args)...);
    }

private:
    std::variant<std::monostate, QPointer<const QObject>, std::weak_ptr<const void>> m_receiver;
    Function m_function;
};

/// A receiver that stands for "the latest request". Renewing it, or destroying it, drops what was bound to it:
///
///     m_loads.cancel();
///     service.load(id, m_loads.bind<Value>([this](const Value& answer) { show(answer); }));
class CallbackScope {
public:
    CallbackScope() = default;
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
    ~CallbackScope() { cancel(); }

    template <typename... Args, typename Function>
    Callback<Args...> bind(Function function) const
    {
        // The flag also stops a nested call while an outer one still holds the token.
        return {m_isCurrent, [isCurrent = m_isCurrent.get(), function = std::move(function)](Args... args) {
                    if (*isCurrent)
                        function(std::forward<Args>(args)...);
                }};
    }

    void cancel()
    {
        *m_isCurrent = false;
        m_isCurrent = std::make_shared<bool>(true);
    }

private:
    std::shared_ptr<bool> m_isCurrent = std::make_shared<bool>(true);
};

/// Calls `callback` from the event loop, after the current event.
void callLater(Callback<> callback);

} // namespace vz
