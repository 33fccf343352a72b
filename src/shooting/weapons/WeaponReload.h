#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Routine.h"

namespace Inkvale {

/// A pause between shots, in real time.
class WeaponReload final : public Object {
public:
    static inline Event<> OnWeaponReloadBegin;
    static inline Event<> OnWeaponReloadEnd;

    explicit WeaponReload(float reloadTime) : reloadTime(reloadTime) {}

    /// Starts over if it is reloading; the earlier callback is then dropped.
    void ReloadWeapon(Callback<> onReloaded);
    bool IsReloadingNow() const { return isReloadingNow; }

private:
    Routine Reload(Callback<> onReloaded);

    float reloadTime;
    RoutineHandle reloadRoutine;
    bool isReloadingNow = false;
};

}  // namespace Inkvale
