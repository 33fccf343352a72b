/*
 * Ties the start and the end of a stroke to changes of the level's state. Subclasses decide
 * through `IsFor` which levels they serve and what happens when a stroke starts, while the end is
 * handled here for all of them. The level is looked up on first use and then kept.
 */
#include "shooting/input/DrawModeLevelController.h"

#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/level/LevelState.h"
#include "core/services/GameServices.h"
#include "engine/scene/Scene.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/model/LevelObject.h"
#include "shooting/input/ShootersInputLevelController.h"

namespace Inkvale {

DrawModeLevelController::DrawModeLevelController(ILevelEnvironment* levelEnvironment)
    : levelEnvironment(levelEnvironment) {}

bool DrawModeLevelController::IsControllerEnabled() const {
    const Ref<LevelContext> context = levelEnvironment->Context();
    // The context is tested first, as the later checks and `IsFor` dereference it.
    return context && GameModeExtension::IsDrawingMode(context->mode) && !context->isSceneMode && IsFor(*context);
}

void DrawModeLevelController::ResetInPlace() {
    // Walks a copy of the list, so a reset that adds or removes objects cannot upset the loop.
    // Entries may be null.
    for (LevelObject* object : std::vector(GetLevel().LevelObjects())) {
        if (object != nullptr && !object->IsHardReturnToInitialState()) object->ReturnToInitialState();
    }
    // The controllers follow once the objects are back in their initial state.
    GameServices::Instance()->LevelControllerService()->ReturnToInitialState();
}

Level& DrawModeLevelController::GetLevel() {
    // Asking for the manager would create a bare one, which has no level, in a scene that holds a level of its own.
    if (!level) {
        const Ref<LevelsManager> manager = LevelsManager::InstanceIfExist();
        level = manager ? manager->GetLevel() : Scene::Get().Find<Level>();
    }
    // One of the two look-ups must have found a level by now, since the result is not tested.
    return *level;
}

void DrawModeLevelController::CustomInitialize() {
    ShootersInputLevelController::OnDrawFinish.Add(this,
                                                   &DrawModeLevelController::ShootersInputLevelController_OnDrawFinish);
    ShootersInputLevelController::OnStartDraw.Add(this,
                                                  &DrawModeLevelController::ShootersInputLevelController_OnStartDraw);
}

void DrawModeLevelController::CustomDeinitialize() {
    // These events belong to the class and not to an instance, so a handler left behind would
    // still be called in later levels.
    ShootersInputLevelController::OnDrawFinish.RemoveAll(this);
    ShootersInputLevelController::OnStartDraw.RemoveAll(this);
}

void DrawModeLevelController::ShootersInputLevelController_OnDrawFinish(Shooter*, bool success, Vector2) {
    // A failed stroke reports no state at all.
    if (!success) return;
    // `FinishDrawing` is a passing moment: `Playing` follows at once.
    InvokeLevelStateChangedEvent(LevelState::FinishDrawing);
    InvokeLevelStateChangedEvent(LevelState::Playing);
}

}  // namespace Inkvale
