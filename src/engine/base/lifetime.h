/// Weak references that make it safe for callbacks and screens to outlive what they point at.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace qf {

class Lifetime;

/// Says whose a subscription, a load or a tween is; the work ends with its owner.
class Owner {
public:
    /// An owner that is already gone.
    Owner() = default;
    Owner(const Lifetime* lifetime);
    Owner(const Lifetime& lifetime) : Owner(&lifetime) {}

    /// For callbacks that capture nothing that can go away.
    static Owner Forever();

    bool IsAlive() const { return !token.expired(); }

    bool operator==(const Owner& other) const {
        return !token.owner_before(other.token) && !other.token.owner_before(token);
    }

private:
    std::weak_ptr<const void> token;
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto Guarded(Owner owner, Callback callback) {
    return [owner = std::move(owner), callback = std::move(callback)](auto&&... args) mutable
           -> decltype(void(std::declval<Callback&>()(std::forward<decltype(args)>(args)...))) {
        if (owner.IsAlive()) {
            callback(std::forward<decltype(args)>(args)...);
        }
    };
}

/// Base (or member) of anything that owns callbacks or that handles point at.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Wraps a callback that captures `this` before it is given to someone who may live longer.
    template <class Callback>
    auto Guard(Callback callback) const {
        return Guarded(this, std::move(callback));
    }

    bool IsAlive() const { return token != nullptr; }

    /// Ends everything owned so far; what is owned from now on is unaffected.
    void Renew() { token = std::make_shared<char>(); }

protected:
    void EndLifetime() { token.reset(); }

private:
    friend class Owner;

    std::shared_ptr<const void> token = std::make_shared<char>();
};

inline Owner::Owner(const Lifetime* lifetime) {
    if (lifetime != nullptr) {
        token = lifetime->token;
    }
}

/// The readable name of a type, without namespaces.
std::string TypeName(const std::type_info& type);

class DeadHandleError : public std::logic_error {
public:
    explicit DeadHandleError(const std::type_info& pointerType);
};

/// A weak pointer: false when empty or once its object is destroyed, and throwing when followed then.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<Lifetime> U>
    requires std::convertible_to<U*, T*> Handle(U* target) : object(target), owner(target) {}

    template <std::derived_from<Lifetime> U>
    requires std::convertible_to<U*, T*> Handle(U& target) : Handle(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : object(other.Get()), owner(other.GetOwner()) {}

    /// Points at something, such as an interface, that lives as long as `keeper`.
    Handle(T* target, Owner keeper) : object(target), owner(target ? std::move(keeper) : Owner()) {}

    /// The object or null; not to be kept beyond the current call.
    T* Get() const { return owner.IsAlive() ? object : nullptr; }

    T* operator->() const {
        if (!owner.IsAlive()) {
            throw DeadHandleError(typeid(T*));
        }
        return object;
    }

    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return owner.IsAlive(); }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

    const Owner& GetOwner() const { return owner; }
    operator Owner() const { return owner; }

    /// The same object as a `U`; empty when it is none.
    template <class U>
    Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(Get()), owner);
    }

private:
    T* object = nullptr;
    Owner owner;
};

}  // namespace qf
