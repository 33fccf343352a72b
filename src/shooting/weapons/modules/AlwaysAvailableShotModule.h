#pragma once

#include "shooting/weapons/modules/IShotModule.h"

namespace Inkvale {

/// Ready in every frame; its owner keeps the pace.
class AlwaysAvailableShotModule final : public Object, public IShotModule {
public:
    void Initialize() override;
    void Deinitialize() override;

private:
    void BehaviourLifecycle_OnUpdate() { OnShotReady.Raise(); }
};

}  // namespace Inkvale
