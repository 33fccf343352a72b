#include "foundation/scheduling/AsyncOperationExtension.h"

#include "engine/base/ClassWide.h"
#include "engine/scene/Behaviour.h"
#include "foundation/singletons/PersistentObject.h"

namespace Inkvale {
namespace {

class AsyncOperationBehaviour final : public Behaviour {};

struct Routines {
    Ref<AsyncOperationBehaviour> asyncOperationBehaviour;
    std::vector<RoutineHandle> allRoutines;
};

Routine Step(std::function<bool()> iterator, Callback<> finishCallback) {
    while (iterator()) co_await Wait::Frame();
    finishCallback();
}

}  // namespace

RoutineHandle AsyncOperationExtension::StartRoutine(std::function<bool()> iterator, Callback<> finishCallback) {
    auto& [host, allRoutines] = ClassWide<Routines>();
    if (!host) host = CreatePersistentObject("AsyncOperationExtension")->AddComponent<AsyncOperationBehaviour>();
    const RoutineHandle handle = host->StartRoutine(Step(std::move(iterator), std::move(finishCallback)));
    std::erase_if(allRoutines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    allRoutines.push_back(handle);
    return handle;
}

void AsyncOperationExtension::StopRoutine(const RoutineHandle& handle) {
    if (std::erase(ClassWide<Routines>().allRoutines, handle) > 0) handle.Stop();
}

}  // namespace Inkvale
