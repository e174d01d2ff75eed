// Observable values: a subscriber hears the current value at once, and after that every change.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "engine/base/event.h"

namespace qf::Vusk {

template <class T>
using Subscriber = std::function<void(const T&)>;

/// Subscribers are called in order, and end with their owner.
template <class T>
class BasePubSub {
public:
    Subscription Subscribe(Owner owner, Subscriber<T> sub) {
        return subscriber.Add(std::move(owner), std::move(sub));
    }
    void Unsubscribe(Subscription subscription) { subscriber.Remove(subscription); }
    void Unsubscribe(const Owner& owner) { subscriber.Remove(owner); }

protected:
    /// Takes a copy, so that a subscriber may change or destroy the value it is told of.
    void Publish(T value) const { subscriber.Invoke(value); }

private:
    Event<const T&> subscriber;
};

template <class T>
class PubSubValue : public BasePubSub<T> {
public:
    PubSubValue() = default;
    explicit PubSubValue(T initial) : val(std::move(initial)) {}

    Subscription Subscribe(const Owner& owner, Subscriber<T> sub) {
        const Subscription subscription = BasePubSub<T>::Subscribe(owner, sub);
        if (owner.IsAlive()) {
            CallIfSet(std::move(sub), T(val));
        }
        return subscription;
    }

    void SetValue(T value) {
        if (val != value) {
            val = std::move(value);
            this->Publish(val);
        }
    }

    const T& GetValue() const { return val; }

private:
    T val{};
};

/// One observable value for each key. A key without a value tells its new subscribers nothing.
template <class K, class V>
class PubSubDictionary {
public:
    Subscription Subscribe(const K& key, const Owner& owner, Subscriber<V> sub) {
        const Subscription subscription = SubscriberMap[key].Add(owner, sub);
        if (const std::optional<V> value = TryGetValue(key); value && owner.IsAlive()) {
            CallIfSet(std::move(sub), *value);
        }
        return subscription;
    }

    /// `who` is a subscription or an owner.
    template <class Who>
    void Unsubscribe(const K& key, const Who& who) {
        if (const auto found = SubscriberMap.find(key); found != SubscriberMap.end()) {
            found->second.Remove(who);
        }
    }

    void SetValue(const K& key, V value, bool ignoreCompareValue = false) {
        if (!ignoreCompareValue && TryGetValue(key) == value) {
            return;
        }
        ValueMap.insert_or_assign(key, value);
        if (const auto found = SubscriberMap.find(key); found != SubscriberMap.end()) {
            found->second.Invoke(value);
        }
    }

    std::optional<V> TryGetValue(const K& key) const {
        const auto found = ValueMap.find(key);
        return found == ValueMap.end() ? std::nullopt : std::optional(found->second);
    }

    const std::map<K, V>& Get() const { return ValueMap; }

    /// Drops the subscribers with the values.
    void Clear() {
        SubscriberMap.clear();
        ValueMap.clear();
    }

    /// Drops the values and keeps the subscribers, who hear of a key again when it gets a value.
    void ClearValues() { ValueMap.clear(); }

private:
    std::map<K, Event<const V&>> SubscriberMap;
    std::map<K, V> ValueMap;
};

}  // namespace qf::Vusk
