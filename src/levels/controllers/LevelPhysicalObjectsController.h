#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "levels/controllers/ILevelController.h"

namespace Inkvale {

class LevelObject;
class PhysicalLevelObject;

/// The register of the level's live props. It finishes a prop that is destroyed.
class LevelPhysicalObjectsController final : public Object, public ILevelController {
public:
    void Initialize() override {}
    void Deinitialize() override;

    void Add(PhysicalLevelObject* object);
    /// Finishes the prop. An index outside the list does nothing.
    void Remove(int index);
    const std::vector<Ref<PhysicalLevelObject>>& AllObjects() const { return activeObjects; }

private:
    void Forget(PhysicalLevelObject* object);
    void Object_OnDestroy(PhysicalLevelObject* object);
    void Object_OnGameFinished(LevelObject* object);

    std::vector<Ref<PhysicalLevelObject>> activeObjects;
};

}  // namespace Inkvale
