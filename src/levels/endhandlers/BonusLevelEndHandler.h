#pragma once

#include "engine/base/Ref.h"
#include "levels/endhandlers/ILevelEndHandler.h"

namespace Inkvale {

class BonusLevelController;

/// A bonus level is always won, a moment after its last stage.
class BonusLevelEndHandler final : public ILevelEndHandler {
public:
    explicit BonusLevelEndHandler(BonusLevelController* bonusLevelController);

    void Initialize() override;
    void Deinitialize() override;

private:
    void Controller_OnBonusLevelFinished();

    Ref<BonusLevelController> bonusLevelController;
};

}  // namespace Inkvale
