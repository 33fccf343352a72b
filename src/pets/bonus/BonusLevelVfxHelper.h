#pragma once

#include <set>
#include <vector>

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class BonusLevelController;
class AnimatorScreen;
class PhysicalLevelObject;
class SceneObject;

/// Shows time slowing and stopping in a bonus level: frost at the corners of the screen, and ice on the crates.
class BonusLevelVfxHelper final : public Object, public IInitializable, public IDeinitializable {
public:
    /// `screen` is the in-level screen, which shows where the slow motion sets in.
    BonusLevelVfxHelper(BonusLevelController* bonusLevelController, AnimatorScreen* screen);

    void Initialize() override;
    void Deinitialize() override;

private:
    void FreezeCrate(PhysicalLevelObject* crate);
    void ClearFrozenSprites();
    void Controller_OnDecelerationBegin();
    void Controller_OnStopObjects(int stageIndex);

    Ref<BonusLevelController> bonusLevelController;
    Ref<AnimatorScreen> screen;
    std::set<int> indexesStagesWithVfx;
    std::vector<Ref<SceneObject>> fxSprites;
};

}  // namespace Inkvale
