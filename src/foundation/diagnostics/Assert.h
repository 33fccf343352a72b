/*
 * Compares a condition, a pointer or a pair of ints and hands a failure to Throw, which raises
 * AssertionException. Mismatch words the default message, with Describe turning a value into text
 * for it.
 */
#pragma once

#include <optional>
#include <string>

#include <fmt/core.h>

#include "foundation/diagnostics/AssertionException.h"
#include "foundation/ioc/TypeNameHelper.h"

namespace Inkvale {

/// Checks that hold in every build. Each throws AssertionException, with the given message or one of its own.
class Assert {
public:
    using Message = std::optional<std::string>;

    static void IsTrue(bool condition, const Message& message = {}) {
        if (!condition) Throw(message.value_or(Mismatch("true", "false")));
    }

    static void IsNull(const auto& pointer, const Message& message = {}) {
        if (pointer) Throw(message.value_or(Mismatch("null", Describe(*pointer))));
    }

    static void IsNotNull(const auto& pointer, const Message& message = {}) {
        if (!pointer) Throw(message.value_or(Mismatch("not null", "null")));
    }

    static void AreEquals(int actual, int expected, const Message& message = {}) {
        // AreEquals(3, 5) reports expected '5' and actual '3': the actual value comes first here
        // but second in Mismatch.
        if (actual != expected) Throw(message.value_or(Mismatch(Describe(expected), Describe(actual))));
    }

    // Kept out of line so that it has a stack frame of its own, which AssertionException's
    // constructor counts on when it drops two frames.
    [[noreturn, gnu::noinline]] static void Throw(const Message& message = {}) {
        throw AssertionException(message.value_or("Assertion exception was thrown explicitly."));
    }

private:
    static std::string Mismatch(std::string_view expected, std::string_view actual) {
        return fmt::format("Assertion exception.\nExpected: '{}'\nBut was: '{}'", expected, actual);
    }

    template <class T>
    static std::string Describe(const T& value) {
        if constexpr (fmt::is_formattable<T>::value) {
            return fmt::format("{}", value);
        } else {
            // A value that fmt cannot print is named by its type instead.
            return TypeNameHelper::GetTypeDisplayName(typeid(value));
        }
    }
};

}  // namespace Inkvale
