#pragma once

#include <functional>
#include <utility>

namespace Inkvale {

/// A function that a layer above lends a lower one as its folder registers its types, where the lower layer must
/// find something that belongs higher up: the packs of a prize, the dimming behind a proposal. There is one for each
/// `Tag`. It lasts for the process, not for a boot, since a test that boots the game again keeps the types that it
/// registered.
template <class Tag, class Signature>
class LentFunction;

template <class Tag, class Result, class... Args>
class LentFunction<Tag, Result(Args...)> {
public:
    /// Replaces what was lent before.
    static void Set(std::function<Result(Args...)> function) { Held() = std::move(function); }
    static bool IsSet() { return static_cast<bool>(Held()); }
    /// Calling it before anything was lent is a programming error: it throws `std::bad_function_call`.
    static Result Call(Args... args) { return Held()(std::forward<Args>(args)...); }
    /// What the lent function answers, or `fallback` while nothing has been lent.
    static Result CallOr(Result fallback, Args... args) {
        return IsSet() ? Call(std::forward<Args>(args)...) : std::forward<Result>(fallback);
    }

private:
    static std::function<Result(Args...)>& Held() {
        static std::function<Result(Args...)> held;
        return held;
    }
};

}  // namespace Inkvale
