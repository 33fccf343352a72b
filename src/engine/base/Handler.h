/*
 * Lets callables of different types sit in one list and be called through one signature.
 * `HandlerFactory::Bind` packs a method, a function pointer or a lambda into a `Handler`, whose
 * `call` is a captureless lambda that still knows the real types. `HandlerFactory::Call` puts the
 * addresses of the arguments into an array of `void*`, and `call` casts them back by position. A
 * handler must therefore be called only with an array made for the same `Args` it was bound with,
 * as nothing checks this at run time.
 */
#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Object.h"

namespace Inkvale {

/// One (owner, method) or (owner, function) with its types erased: what `Event` and `Callback` are lists of.
struct Handler {
    Lifetime owner;
    Hold hold;
    void (*call)(const Handler&, void* const* arguments) = nullptr;
    // Set only for a method; a function pointer lives in `method` and a lambda in `closure`.
    void* target = nullptr;
    /// The bytes of the method or function pointer; all zero for a lambda.
    std::array<char, 16> method{};
    std::shared_ptr<void> closure;

    // Methods and functions match by the bytes of their pointers, lambdas by the identity of the
    // shared closure. Binding one lambda twice thus gives two different handlers, while a copy of
    // a handler matches its original.
    bool IsSame(const Handler& other) const {
        return owner == other.owner && method == other.method && closure == other.closure;
    }
};

/// Handlers in order. Copies share their storage until one is changed, so a snapshot costs no allocation.
class HandlerList {
public:
    constexpr HandlerList() = default;

    void Add(Handler handler);
    void Append(const HandlerList& other);
    void RemoveNewest(const Handler& handler);
    void RemoveOwner(const Lifetime& owner);
    void Clear() { handlers.reset(); }
    bool Contains(const Handler& handler) const;
    bool IsSame(const HandlerList& other) const;
    // No storage at all counts as an empty list, which is also the state after `Clear`.
    std::size_t Size() const { return handlers ? handlers->size() : 0; }
    bool HasLiveHandler() const;

    /// Calls a snapshot of the list. The list itself may be changed or destroyed meanwhile.
    void Call(void* const* arguments) const;

private:
    std::vector<Handler>& Editable();

    std::shared_ptr<std::vector<Handler>> handlers;
};

/// Builds handlers for one list of arguments. A handler takes all of the arguments or none.
template <class... Args>
class HandlerFactory {
public:
    template <class Function>
    static constexpr bool Accepts = std::is_invocable_v<Function&, Args&...> || std::is_invocable_v<Function&>;

    template <class Owner, class Function>
    static Handler Bind(Owner* owner, Function function) {
        Handler handler;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            // The const is dropped only to fit `void*`; `call` casts back to `Owner*`, which
            // restores it.
            handler.target = const_cast<std::remove_const_t<Owner>*>(owner);
            std::memcpy(handler.method.data(), &function, sizeof function);
            handler.call = [](const Handler& self, void* const* arguments) {
                Function method;
                std::memcpy(&method, self.method.data(), sizeof method);
                CallMethod(static_cast<Owner*>(self.target), method, arguments, std::index_sequence_for<Args...>{});
            };
        } else {
            // This replaces the whole handler, so the owner can be set only afterwards.
            handler = Bind(std::move(function));
        }
        handler.owner = LifetimeOf(owner);
        return handler;
    }

    template <class Function>
    static Handler Bind(Function function) {
        Handler handler;
        if constexpr (std::is_pointer_v<Function>) {
            // A pointer shorter than the array leaves the other bytes zero, so that `IsSame` can
            // compare whole arrays.
            std::memcpy(handler.method.data(), &function, sizeof function);
            handler.call = [](const Handler& self, void* const* arguments) {
                Function pointer;
                std::memcpy(&pointer, self.method.data(), sizeof pointer);
                CallFunction(pointer, arguments, std::index_sequence_for<Args...>{});
            };
        } else {
            handler.closure = std::make_shared<Function>(std::move(function));
            handler.call = [](const Handler& self, void* const* arguments) {
                CallFunction(*static_cast<Function*>(self.closure.get()), arguments,
                             std::index_sequence_for<Args...>{});
            };
        }
        return handler;
    }

    static void Call(const HandlerList& handlers, Args&... args) {
        // The closing null keeps the array from having no elements when `Args` is empty.
        void* const arguments[] = {const_cast<void*>(static_cast<const void*>(std::addressof(args)))..., nullptr};
        handlers.Call(arguments);
    }

private:
    template <class Owner, class Method, std::size_t... Index>
    static void CallMethod(Owner* owner, Method method, void* const* arguments, std::index_sequence<Index...>) {
        if constexpr (std::is_invocable_v<Method, Owner*>) {
            (owner->*method)();
        } else {
            (owner->*method)(*static_cast<std::remove_reference_t<Args>*>(arguments[Index])...);
        }
    }

    template <class Function, std::size_t... Index>
    static void CallFunction(Function& function, void* const* arguments, std::index_sequence<Index...>) {
        // The form with arguments wins where both would compile, as for a lambda that takes
        // `auto&...`.
        if constexpr (std::is_invocable_v<Function&, Args&...>) {
            function(*static_cast<std::remove_reference_t<Args>*>(arguments[Index])...);
        } else {
            function();
        }
    }
};

}  // namespace Inkvale
