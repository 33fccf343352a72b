/*
 * Polls a function once a frame from a routine on a shared persistent object, created at first
 * use, and calls back once the function returns false.
 */
#include "foundation/scheduling/AsyncOperationExtension.h"

#include "engine/base/ClassWide.h"
#include "engine/scene/Behaviour.h"
#include "foundation/singletons/PersistentObject.h"

namespace Inkvale {
namespace {

class AsyncOperationBehaviour final : public Behaviour {};

// Both parameters are taken by value so that the coroutine owns them while it is suspended;
// references would dangle after StartRoutine returned.
Routine Step(std::function<bool()> iterator, Callback<> finishCallback) {
    while (iterator()) co_await Wait::Frame();
    finishCallback();
}

}  // namespace

AsyncOperationExtension::Handle AsyncOperationExtension::StartRoutine(std::function<bool()> iterator,
                                                                      Callback<> finishCallback) {
    auto& host = ClassWide<Ref<AsyncOperationBehaviour>>();
    if (!host) host = CreatePersistentObject("AsyncOperationExtension")->AddComponent<AsyncOperationBehaviour>();
    Handle handle;
    handle.routine = host->StartRoutine(Step(std::move(iterator), std::move(finishCallback)));
    return handle;
}

}  // namespace Inkvale
