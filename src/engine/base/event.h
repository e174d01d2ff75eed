/// A list of handlers that may be changed, or destroyed, while it is being called.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/log.h"

namespace qf {

using Action = std::function<void()>;

/// Calls a callback that may be unset. It is copied first, so it may replace or destroy itself.
template <class... Params, class... Args>
void CallIfSet(std::function<void(Params...)> callback, Args&&... args) {
    if (callback) {
        callback(std::forward<Args>(args)...);
    }
}

/// Names one handler of an event, for removing it before its owner ends.
enum class Subscription : std::uint64_t { None };

/// The part of `Event` that does not depend on the argument types.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    void Remove(Subscription subscription);
    /// Removes every handler of `owner`.
    void Remove(const Owner& owner);
    void Clear() { slots.clear(); }
    bool HasHandlers() const;

protected:
    using ErasedHandler = std::shared_ptr<const void>;

    Subscription AddErased(Owner owner, ErasedHandler handler, bool once);
    void Dispatch(const std::function<void(const void* handler)>& call) const;
    void DispatchOrThrow(const std::function<void(const void* handler)>& call) const;

private:
    struct Slot;

    std::vector<std::shared_ptr<Slot>> slots;
};

/// Handlers run in subscription order, over the list as it was when `Invoke` began: one that is removed
/// meanwhile still runs this once, unless its owner is gone. An exception ends only its own handler.
template <class... Args>
class Event : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Add(Owner owner, Handler handler) { return Subscribe(owner, std::move(handler), false); }

    /// The handler is removed just before it runs.
    Subscription AddOnce(Owner owner, Handler handler) { return Subscribe(owner, std::move(handler), true); }

    void Invoke(Args... args) const {
        Dispatch([&](const void* handler) { (*static_cast<const Handler*>(handler))(args...); });
    }

    /// Like `Invoke`, but an exception skips the remaining handlers and reaches the caller.
    void InvokeOrThrow(Args... args) const {
        DispatchOrThrow([&](const void* handler) { (*static_cast<const Handler*>(handler))(args...); });
    }

private:
    Subscription Subscribe(const Owner& owner, Handler handler, bool once) {
        if (!handler) {
            return Subscription::None;
        }
        return AddErased(owner, ErasedHandler(new Handler(std::move(handler))), once);
    }
};

}  // namespace qf
