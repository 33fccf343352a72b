#pragma once

#include <functional>
#include <thread>

#include "engine/scene/Component.h"

namespace Inkvale {

/// Knows the main thread, and lets other threads call into the phone's runtime.
class ThreadDispatcher final : public Component {
public:
    /// Creates the one dispatcher. It runs before the first scene.
    static void RuntimeInitialize();

    /// True for any thread until a dispatcher has woken.
    static bool IsMainThread(std::thread::id currentThread = std::this_thread::get_id());
    /// Runs the callback, off the main thread with that thread attached to the runtime meanwhile.
    static void CheckThreadAttach(const std::function<void()>& callback);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Inkvale
