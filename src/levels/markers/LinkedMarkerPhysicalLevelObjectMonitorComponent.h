#pragma once

#include "levels/markers/LinkedMarkerMonitorComponent.h"

namespace Inkvale {

class LevelObject;

/// Hides a marker once a linked prop moves.
class LinkedMarkerPhysicalLevelObjectMonitorComponent final : public LinkedMarkerMonitorComponent {
private:
    bool ShouldMonitor(const LevelObject* object) const override;
    void StartMonitor() override;
    void StopMonitor() override;
    void BehaviourLifecycle_OnUpdate();
};

}  // namespace Inkvale
