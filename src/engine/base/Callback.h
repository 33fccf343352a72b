#pragma once

#include "engine/base/Handler.h"

namespace Inkvale {

/// A call to be made later: `{this, &Loader::Screen_OnHidden}` or `{this, [this] { ... }}`. It holds a scene object
/// or component weakly, and keeps a plain object alive for as long as the callback exists. Calling an empty one, or
/// one whose owner is gone, does nothing; an exception is logged and does not reach the caller.
template <class... Args>
class Callback {
    using Factory = HandlerFactory<Args...>;

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// `function` is a method of the owner, or a lambda, which may then capture the owner.
    template <class Owner, class Function>
    Callback(Owner* owner, Function function) {
        if (owner == nullptr) return;
        Handler handler = Factory::Bind(owner, std::move(function));
        handler.hold = Hold(handler.owner);
        handlers.Add(std::move(handler));
    }

    /// A function, another callback, or a lambda that captures only values, `Ref`s and shares.
    template <class Function>
        requires(!std::is_same_v<Function, Callback> && Factory::template Accepts<Function>)
    Callback(Function function) {
        if constexpr (requires { function.operator bool(); }) {
            if (!function) return;
        }
        handlers.Add(Factory::Bind(std::move(function)));
    }

    /// A callback that does not keep its owner alive: for one that the owner itself stores, or that repeats.
    template <class Owner, class Function>
    static Callback Weak(Owner* owner, Function function) {
        Callback callback;
        if (owner != nullptr) callback.handlers.Add(Factory::Bind(owner, std::move(function)));
        return callback;
    }

    void operator()(Args... args) const { Factory::Call(handlers, args...); }

    /// Empties this callback and returns what it held; `Take()(...)` calls it at most once, also when re-entered.
    Callback Take() { return std::exchange(*this, {}); }

    /// Appends calls, which run after those already held.
    Callback& operator+=(const Callback& other) {
        handlers.Append(other.handlers);
        return *this;
    }

    /// Whether a call would reach anybody.
    explicit operator bool() const { return handlers.HasLiveHandler(); }
    /// Methods are equal by owner and method; a lambda equals only copies of the same callback.
    bool operator==(const Callback& other) const { return handlers.IsSame(other.handlers); }

private:
    HandlerList handlers;
};

}  // namespace Inkvale
