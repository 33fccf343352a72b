#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "levels/controllers/ILevelStateChangeReporter.h"
#include "levels/controllers/SwitchableLevelController.h"

namespace Inkvale {

class ILevelEnvironment;
class Level;
class LevelContext;
class Shooter;

/// Makes every stroke a fresh attempt: it undoes the last one when a stroke starts, and passes through `FinishDrawing`,
/// which fires the shots, when it ends. Each kind of level has its own.
class DrawModeLevelController : public SwitchableLevelController, public ILevelStateChangeReporter {
public:
    explicit DrawModeLevelController(ILevelEnvironment* levelEnvironment);

    bool IsControllerEnabled() const final;

protected:
    virtual bool IsFor(const LevelContext& context) const = 0;
    virtual void ShootersInputLevelController_OnStartDraw() = 0;

    void InvokeLevelStateChangedEvent(LevelState state) const { OnLevelStateChanged.Raise(state); }
    /// Resets the objects that are never rebuilt, and then the controllers.
    void ResetInPlace();
    Level& GetLevel();

    Ref<ILevelEnvironment> levelEnvironment;

private:
    void CustomInitialize() override;
    void CustomDeinitialize() override;
    void ShootersInputLevelController_OnDrawFinish(Shooter* shooter, bool success, Vector2 position);

    Ref<Level> level;
};

}  // namespace Inkvale
