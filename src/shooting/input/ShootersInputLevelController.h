#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/level/LevelState.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "levels/controllers/SwitchableLevelController.h"

namespace Inkvale {

class BonusLevelController;
class BonusLevelShooterInputHelper;
class LevelPathController;
class LevelTarget;
class LevelTargetLink;
class Shooter;
class ShooterInput;
class ShooterTapZone;

template <class T>
class CaptureModule;

/// Turns the finger into a stroke from one shooter. The stroke ends on release, when the ink runs out, or on the last
/// enemy of its colour. The shooter hears each step first, through its own input, and the level after it. Positions are
/// screen pixels.
class ShootersInputLevelController final : public SwitchableLevelController {
public:
    static inline Event<Shooter*, Vector2> OnStartDraw;
    static inline Event<Shooter*, Vector2> OnDraw;
    /// The success is the touch's: it is true also for a stroke too short to fire.
    static inline Event<Shooter*, bool, Vector2> OnDrawFinish;

    ShootersInputLevelController(LevelPathController* pathController, BonusLevelController* bonusLevelController);

    bool IsControllerEnabled() const override;
    /// Gives the shooter its input.
    void Add(Shooter* shooter);
    /// False for a shooter that was not added.
    bool TryPerfomActionForInput(const Shooter* shooter, const std::function<void(ShooterInput&)>& action) const;
    /// Whether a finger put on a shooter now starts a stroke. A lesson on strokes asks it before it shows, so that it
    /// never asks for one that the level would not take.
    bool TakesStrokes() const;

private:
    struct Entry {
        Ref<Shooter> shooter;
        std::shared_ptr<ShooterInput> input;
    };

    void CustomInitialize() override;
    void CustomDeinitialize() override;

    /// Null between strokes.
    Shooter* DrawingShooter() const;
    bool MayStartDrawing(const Shooter* shooter) const;
    void MarkTarget(LevelTarget* target, Vector2 position);
    void EndDrawing(bool success, Vector2 position);
    /// Lets go of the stroke without reporting it. The touch that is held cannot start another.
    void ReleaseTouch();

    void ShooterCapture_OnCapture(ShooterTapZone* tapZone, Vector2 position);
    void TargetsCapture_OnCapture(LevelTargetLink* link, Vector2 position);
    void Touch_OnMove(Vector2 position);
    void Touch_OnEnded(bool success, Vector2 position);
    /// A point of the stroke; it may use up the ink, and so end the stroke.
    void TakePoint(Shooter* shooter, Vector2 position);
    void ShooterInput_OnShouldForbidInput();
    void ShooterInput_OnShouldAllowInput() { isInputForbidden = false; }
    void Level_OnLevelStateChanged(LevelState state);

    std::vector<Entry> shooters;
    Vector2 previousPoint;
    std::shared_ptr<CaptureModule<ShooterTapZone>> shooterCaptureModule;
    std::shared_ptr<CaptureModule<LevelTargetLink>> targetsCaptureModule;
    /// The enemies that this stroke has crossed.
    std::vector<Ref<LevelTarget>> markedLevelTargets;
    Ref<LevelPathController> pathController;
    std::shared_ptr<BonusLevelShooterInputHelper> bonusLevelInput;
    bool isInputForbidden = false;
    /// From the level's start to its end, or to the unload of a level that did not end.
    bool isTaking = false;
};

}  // namespace Inkvale
