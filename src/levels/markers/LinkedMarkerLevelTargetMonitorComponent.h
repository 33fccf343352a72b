#pragma once

#include "levels/markers/LinkedMarkerMonitorComponent.h"

namespace Inkvale {

class LevelObject;
class LevelTarget;

/// Hides a marker once a linked figure is hit or falls over.
class LinkedMarkerLevelTargetMonitorComponent final : public LinkedMarkerMonitorComponent {
private:
    bool ShouldMonitor(const LevelObject* object) const override;
    void StartMonitor() override;
    void StopMonitor() override;
    void Target_OnDisturbed(LevelTarget* target);
};

}  // namespace Inkvale
