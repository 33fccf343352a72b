/*
 * Rebuilds an ordinary level before each stroke from its stored data. Objects marked for a hard
 * return are removed and created again, then linked and started, while the others stay and are
 * reset in place.
 */
#include "shooting/input/DrawModeUsualLevelController.h"

#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/level/LevelState.h"
#include "engine/physics/Physics2D.h"
#include "levels/Level.h"
#include "levels/data/LevelBodyData.h"
#include "levels/data/LevelObjectData.h"
#include "levels/model/LevelObject.h"
#include "levels/model/Linker.h"
#include "levels/repository/IHeaderLoader.h"
#include "levels/repository/LevelsContainer.h"

namespace Inkvale {

bool DrawModeUsualLevelController::IsFor(const LevelContext& context) const {
    return !context.isBonusLevel && !context.isBossLevel;
}

void DrawModeUsualLevelController::ShootersInputLevelController_OnStartDraw() {
    InvokeLevelStateChangedEvent(LevelState::ReturnToInitial);
    // Rebuilding comes before the reset, so that the controllers reset at the end of
    // `ResetInPlace` find the new objects in the level.
    RebuildObjects();
    ResetInPlace();
    InvokeLevelStateChangedEvent(LevelState::Playing);
}

void DrawModeUsualLevelController::RebuildObjects() {
    Level& level = GetLevel();
    std::vector<Ref<LevelObject>> stale = level.LevelObjects();
    // Only what is left in the list gets cleared, so the objects that merely reset are taken out
    // of it.
    std::erase_if(stale,
                  [](const Ref<LevelObject>& object) { return !object || !object->IsHardReturnToInitialState(); });
    level.ClearObjects(std::move(stale));

    const LevelBodyData& data = *LevelsContainer::GetLevelData(level.HeaderLoader()->LoadedHeader());
    std::vector<Ref<LevelObject>> created;
    for (const LevelObjectData& record : data.levelObjectsData) {
        const Ref<LevelObject> original = Content::Management()->FindLevelObject(record.index);
        // The mark is read from the content's original, as the record has no instance yet. Without
        // this test, an object that was kept would get a double.
        if (!original || !original->IsHardReturnToInitialState()) continue;
        if (const Ref<LevelObject> object = level.CreateObject(record)) created.push_back(object);
    }

    // The new objects' places must reach the physics before the linking, and whatever the linking
    // moves must reach it after.
    Physics2D::SyncTransforms();
    // Takes all the level's objects, not just the new ones, so that links between kept and new
    // objects are made too.
    Linker::SetLinks(level.LevelObjects(), data);
    Physics2D::SyncTransforms();

    const Ref<LevelContext> context = levelEnvironment->Context();
    // The kept objects are already in play, so only the new ones are started, once their links
    // exist.
    for (LevelObject* object : created) object->StartGame(context->mode, context->weaponType, level.transform);
}

}  // namespace Inkvale
