/*
 * Records which thread is the main one, and attaches other threads to the platform's runtime for
 * the length of a callback. RuntimeInitialize creates the component, Awake stores its thread and
 * OnDestroy clears it; a default id means that none is recorded.
 */
#include "foundation/scheduling/ThreadDispatcher.h"

#include <atomic>

#include "foundation/singletons/PersistentObject.h"
#include "platform/Platform.h"
#include "platform/bridge/INativeBridge.h"

namespace Inkvale {
namespace {

/// Not class-wide state, since a worker thread may be the first to read it.
std::atomic<std::thread::id>& RecordedMainThread() {
    // C++ initialises a local static once even if several threads arrive together, and the atomic
    // lets workers read while Awake or OnDestroy writes.
    static std::atomic<std::thread::id> id;
    return id;
}

// Ties detaching to the end of the scope, so it also happens when the callback throws.
struct AttachedThread {
    AttachedThread() { Platform::Bridge().AttachCurrentThread(); }
    ~AttachedThread() { Platform::Bridge().DetachCurrentThread(); }
};

}  // namespace

void ThreadDispatcher::RuntimeInitialize() {
    if (RecordedMainThread() == std::thread::id())
        CreatePersistentObject("ThreadDispatcher")->AddComponent<ThreadDispatcher>();
}

bool ThreadDispatcher::IsMainThread(std::thread::id currentThread) {
    const std::thread::id mainThread = RecordedMainThread();
    return mainThread == std::thread::id() || mainThread == currentThread;
}

void ThreadDispatcher::CheckThreadAttach(const std::function<void()>& callback) {
    if (IsMainThread()) return callback();
    const AttachedThread attached;
    callback();
}

void ThreadDispatcher::Awake() {
    RecordedMainThread() = std::this_thread::get_id();
}

void ThreadDispatcher::OnDestroy() {
    RecordedMainThread() = std::thread::id();
}

}  // namespace Inkvale
