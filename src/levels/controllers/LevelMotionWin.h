#pragma once

#include "engine/base/Object.h"
#include "levels/controllers/ILevelController.h"

namespace Inkvale {

/// Plays the slow motion that a figure asks for, and puts time and camera back when the level goes.
class LevelMotionWin final : public Object, public ILevelController {
public:
    void Initialize() override;
    void Deinitialize() override;

private:
    void PlaySlowmotion();
};

}  // namespace Inkvale
