#pragma once

#include <memory>
#include <utility>

namespace Inkvale {

/// Destroys all class-wide state, the newest first, so that a test can boot the game again.
void ResetClassWideState();
void AtClassWideReset(void (*reset)());

/// The one instance of `T`, built on first use. All class-wide state lives in one of these, except class-wide events,
/// which are `static inline` members. The first use must be on the main thread.
template <class T>
T& ClassWide() {
    static T* instance = nullptr;
    if (instance == nullptr) {
        instance = std::make_unique<T>().release();
        AtClassWideReset([] { std::unique_ptr<T>(std::exchange(instance, nullptr)).reset(); });
    }
    return *instance;
}

}  // namespace Inkvale
