/*
 * Keeps handlers in shared slots and calls them from a copy of the list. Adding or removing
 * changes only the list, while a slot's own state is seen by every dispatch in progress. Slots
 * that have died are passed over, and dropped when the next handler is added.
 */
#include "engine/base/event.h"

#include <algorithm>
#include <atomic>

namespace qf {

struct EventBase::Slot {
    Subscription id;
    Owner owner;
    ErasedHandler handler;
    bool once;

    bool IsLive() const { return handler && owner.IsAlive(); }
};

Subscription EventBase::AddErased(Owner owner, ErasedHandler handler, bool once) {
    static std::atomic<std::uint64_t> lastId = 0;
    // Counting starts at 1, because 0 is Subscription::None.
    const Subscription id{++lastId};
    std::erase_if(slots, [](const auto& slot) { return !slot->IsLive(); });
    slots.push_back(std::make_shared<Slot>(Slot{id, std::move(owner), std::move(handler), once}));
    return id;
}

void EventBase::Remove(Subscription subscription) {
    std::erase_if(slots, [&](const auto& slot) { return slot->id == subscription; });
}

void EventBase::Remove(const Owner& owner) {
    std::erase_if(slots, [&](const auto& slot) { return slot->owner == owner; });
}

bool EventBase::HasHandlers() const {
    return std::ranges::any_of(slots, [](const auto& slot) { return slot->IsLive(); });
}

void EventBase::Dispatch(const std::function<void(const void* handler)>& call) const {
    DispatchOrThrow([&](const void* handler) { RunLogged([&] { call(handler); }); });
}

void EventBase::DispatchOrThrow(const std::function<void(const void* handler)>& call) const {
    // A handler may destroy this event, so nothing below touches a member.
    const auto snapshot = slots;
    for (const auto& slot : snapshot) {
        if (!slot->IsLive()) {
            continue;
        }
        // Moving the handler out kills the shared slot before the call, so a nested dispatch
        // cannot run it again. The local copy keeps the handler alive until it returns.
        const ErasedHandler handler = slot->once ? std::move(slot->handler) : slot->handler;
        call(handler.get());
    }
}

}  // namespace qf
