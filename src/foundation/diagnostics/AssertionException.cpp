/*
 * Captures raw return addresses when an assertion throws and turns them into text only when
 * StackTrace is first called.
 */
#include "foundation/diagnostics/AssertionException.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <execinfo.h>

namespace Inkvale {

[[gnu::noinline]] AssertionException::AssertionException(const std::string& message) : std::logic_error(message) {
    constexpr int MaxFrames = 64;
    constexpr int HiddenFrames = 2;  // This constructor and Assert::Throw.
    void* captured[MaxFrames];
    const int count = backtrace(captured, MaxFrames);
    // With a single captured frame, min gives 1, so the range is empty and not reversed.
    frames.assign(captured + std::min(HiddenFrames, count), captured + count);
}

const std::string& AssertionException::StackTrace() const {
    if (stacktrace) return *stacktrace;
    const std::unique_ptr<char*[], decltype(&std::free)> names(
        backtrace_symbols(frames.data(), static_cast<int>(frames.size())), &std::free);
    stacktrace.emplace();
    // If no names could be had, the text stays empty, and that result is cached too.
    for (std::size_t i = 0; names && i < frames.size(); ++i) stacktrace->append(names[i]).append("\n");
    return *stacktrace;
}

}  // namespace Inkvale
