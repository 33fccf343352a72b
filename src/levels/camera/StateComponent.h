#pragma once

#include "core/level/LevelState.h"
#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Camera;

/// Frames each level as it is loaded: the menu's backdrop closely, all else whole.
class StateComponent final : public Object, public IInitializable, public IDeinitializable {
public:
    StateComponent(Camera* camera, float defaultSize);

    void Initialize() override;
    void Deinitialize() override;

private:
    void Level_OnLevelStateChanged(LevelState state);

    Ref<Camera> mainCamera;
    float defaultSize;
};

}  // namespace Inkvale
