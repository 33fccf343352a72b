/*
 * Runs a reload as a routine that waits a frame, announces the start, then waits out the delay in
 * real time. The callback runs while IsReloadingNow still reports true.
 */
#include "shooting/weapons/WeaponReload.h"

#include "core/lifecycle/BehaviourLifecycle.h"

namespace Inkvale {

void WeaponReload::ReloadWeapon(Callback<> onReloaded) {
    reloadRoutine.Stop();
    isReloadingNow = true;
    reloadRoutine = BehaviourLifecycle::PlayRoutine(Reload(std::move(onReloaded)));
}

Routine WeaponReload::Reload(Callback<> onReloaded) {
    co_await Wait::Frame();
    OnWeaponReloadBegin.Raise();
    co_await Wait::RealSeconds(reloadTime);
    onReloaded();
    isReloadingNow = false;
    OnWeaponReloadEnd.Raise();
}

}  // namespace Inkvale
