/*
 * Keeps a shared list of callbacks and runs them in order of registration when a warning arrives;
 * registering one twice runs it twice.
 */
#include "foundation/native/PnMemoryWarningManager.h"

#include "engine/base/ClassWide.h"

namespace Inkvale {

namespace {

struct Warnings {
    bool initialized = false;
    std::vector<Callback<>> callbacks;
};

}  // namespace

void PnMemoryWarningManager::Initialize() {
    ClassWide<Warnings>().initialized = true;
}

bool PnMemoryWarningManager::IsInitialized() {
    return ClassWide<Warnings>().initialized;
}

void PnMemoryWarningManager::RegisterMemoryWarning(Callback<> callback) {
    Initialize();
    ClassWide<Warnings>().callbacks.push_back(std::move(callback));
}

void PnMemoryWarningManager::UnregisterMemoryWarning(const Callback<>& callback) {
    Initialize();
    std::vector<Callback<>>& callbacks = ClassWide<Warnings>().callbacks;
    const auto newest = std::find(callbacks.rbegin(), callbacks.rend(), callback);
    // The base() of a reverse iterator points one element further on, hence the std::next:
    // removing A from A, B, A leaves A, B.
    if (newest != callbacks.rend()) callbacks.erase(std::next(newest).base());
}

void PnMemoryWarningManager::MemoryWarningCallback() {
    // A copy is walked, so a callback may register or unregister others without upsetting the
    // loop.
    const std::vector<Callback<>> snapshot = ClassWide<Warnings>().callbacks;
    for (const Callback<>& callback : snapshot) callback();
}

}  // namespace Inkvale
