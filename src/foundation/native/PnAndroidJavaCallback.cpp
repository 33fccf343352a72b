/*
 * Carries calls from Java to the game's callbacks. A proxy made by MakeProxy accepts OnCallback
 * and passes the arguments to its PnAndroidCallback, which either calls straight away or goes to
 * the main thread and lets the scheduler deliver later. Delayed deliveries are tied to one shared
 * scene object.
 */
#include "foundation/native/PnAndroidJavaCallback.h"

#include "engine/base/ClassWide.h"
#include "engine/base/MainThread.h"
#include "engine/scene/SceneObject.h"
#include "foundation/scheduling/Scheduler.h"
#include "foundation/scheduling/ThreadDispatcher.h"

namespace Inkvale {

namespace {

struct Dummy {
    Ref<SceneObject> object;
};

/// The target of delayed callbacks, which therefore end with the scene.
SceneObject* DummyObject() {
    Ref<SceneObject>& object = ClassWide<Dummy>().object;
    // The reference may outlive the scene's object, so a destroyed one is replaced just like a
    // missing one.
    if (!object || object->IsDestroyed()) object = SceneObject::Create("AndroidCallbacksDummy");
    return object;
}

/// The scene may be touched on no other.
void RunOnMainThread(Callback<> work) {
    ThreadDispatcher::IsMainThread() ? work() : MainThread::Post(std::move(work));
}

}  // namespace

void PnAndroidCallback::Setup(Function callback, float seconds) {
    proxyCallback = std::move(callback);
    time = seconds;
}

void PnAndroidCallback::DynamicInvoke(const NativeArguments& arguments) const {
    if (!proxyCallback) return;
    // AtOnce, which is -1, takes this way; a time of 0 still goes through the main thread and the
    // scheduler.
    if (time < 0) return proxyCallback(arguments);

    // The callback and the arguments are captured by value, since delivery may come after this
    // call has returned and this object is gone.
    const Callback<> deliver = [callback = proxyCallback, arguments] { callback(arguments); };
    RunOnMainThread(
        [deliver, delay = time] { Scheduler::Instance()->CallMethodWithDelay(DummyObject(), deliver, delay, true); });
}

PnAndroidJavaCallback::AndroidJavaProxyCallback::AndroidJavaProxyCallback(PnAndroidCallback::Function callback,
                                                                          float time)
    : NativeProxy(std::string(PENNON_INTERFACE_CALLBACK)) {
    RunOnMainThread([] { DummyObject(); });
    proxyCallback.Setup(std::move(callback), time);
}

void PnAndroidJavaCallback::AndroidJavaProxyCallback::Invoke(std::string_view method,
                                                             const NativeArguments& arguments) {
    if (method != "OnCallback")
        throw std::invalid_argument(fmt::format("{} has no method {}", InterfaceName(), method));
    OnCallback(arguments);
}

std::shared_ptr<NativeProxy> PnAndroidJavaCallback::MakeProxy(PnAndroidCallback::Function callback, float time) {
    std::shared_ptr<NativeProxy> proxy;
    // The lambda fills a local by reference, so its work must be done by the time
    // CheckThreadAttach returns.
    ThreadDispatcher::CheckThreadAttach([&] { proxy = std::make_shared<AndroidJavaProxyCallback>(callback, time); });
    return proxy;
}

}  // namespace Inkvale
