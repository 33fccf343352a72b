#include "levels/controllers/LevelPhysicalObjectsController.h"

#include "foundation/diagnostics/CustomDebug.h"
#include "objects/physical/PhysicalLevelObject.h"

namespace Inkvale {

void LevelPhysicalObjectsController::Deinitialize() {
    for (int index = static_cast<int>(activeObjects.size()) - 1; index >= 0; --index) Remove(index);
    if (!activeObjects.empty()) CustomDebug::LogError("List isn't empty");
}

void LevelPhysicalObjectsController::Add(PhysicalLevelObject* object) {
    object->OnDestroy.Add(this, &LevelPhysicalObjectsController::Object_OnDestroy);
    object->OnGameFinished.Add(this, &LevelPhysicalObjectsController::Object_OnGameFinished);
    activeObjects.push_back(object);
}

void LevelPhysicalObjectsController::Remove(int index) {
    if (index < 0 || index >= std::ssize(activeObjects)) return;
    PhysicalLevelObject* object = activeObjects[index];
    Forget(object);
    if (object != nullptr) object->FinishGame();
}

void LevelPhysicalObjectsController::Forget(PhysicalLevelObject* object) {
    std::erase(activeObjects, object);
    if (object == nullptr) return;
    object->OnDestroy.RemoveAll(this);
    object->OnGameFinished.RemoveAll(this);
}

void LevelPhysicalObjectsController::Object_OnDestroy(PhysicalLevelObject* object) {
    const auto found = std::ranges::find(activeObjects, object, &Ref<PhysicalLevelObject>::Get);
    Remove(static_cast<int>(found - activeObjects.begin()));
}

void LevelPhysicalObjectsController::Object_OnGameFinished(LevelObject* object) {
    Forget(static_cast<PhysicalLevelObject*>(object));
}

}  // namespace Inkvale
