#pragma once

#include "levels/finishers/ILevelEndOffer.h"

namespace Inkvale {

class ModesRewardController;
class ProposalsLoader;

/// An after-level proposal as the end of a whole level offers it: due by its controller's count of levels, and shown
/// in its own scene by the proposals loader.
class LevelEndProposal final : public ILevelEndOffer {
public:
    using ShowInScene = void (ProposalsLoader::*)(GameMode, Callback<>);

    LevelEndProposal(const ModesRewardController* controller, ShowInScene showInScene)
        : controller(controller), showInScene(showInScene) {}

    bool IsAvailable(GameMode mode) const override;
    void Show(GameMode mode, Callback<> onFinished) override;

    const ModesRewardController* Controller() const { return controller; }

private:
    const ModesRewardController* controller;
    ShowInScene showInScene;
};

}  // namespace Inkvale
