#pragma once

#include "core/enums/ShooterColorType.h"
#include "core/level/LevelState.h"
#include "engine/base/Math.h"
#include "engine/base/Routine.h"
#include "targets/components/OutlineLevelTargetComponent.h"

namespace Inkvale {

class Shooter;

/// Outlines an enemy while the shooter of its colour draws, and for a moment after the shot.
class LevelTargetHighlightComponent final : public OutlineLevelTargetComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    void ShowOutline();
    void Input_OnStartDraw(Shooter* shooter, Vector2);
    void Level_OnLevelStateChanged(LevelState state);
    Routine ResetOutlineMaterialRoutine();

    /// These two carry the outline over the reset that begins a stroke, through which the pooled enemy is reused.
    bool shouldApplyOutlineMaterialOnEnable = false;
    ShooterColorType lastShooterColorType = ShooterColorType::None;
    RoutineHandle resetOutlineColorRoutine;
};

}  // namespace Inkvale
