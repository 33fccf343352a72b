#pragma once

#include <vector>

#include "levels/controllers/ILevelControllerService.h"

namespace Inkvale {

class ILevelEnvironment;
class IPlayerStatisticService;

/// Builds the per-level controllers and runs them in their fixed order.
class LevelControllerService final : public Object, public ILevelControllerService {
public:
    LevelControllerService(ILevelEnvironment* levelEnvironment, IPlayerStatisticService* playerStatistic);

    void Initialize() override;
    void Deinitialize() override;
    void ReturnToInitialState() override;

private:
    void Relay(LevelState state) { OnLevelStateChanged.Raise(state); }

    std::vector<ILevelController*> controllers;
    std::vector<IInitialStateReturn*> stateReturnableControllers;
    std::vector<ILevelStateChangeReporter*> levelStateReporters;
};

}  // namespace Inkvale
