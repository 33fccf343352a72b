#include "levels/finishers/LevelDecisions.h"

#include <optional>

#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "engine/base/ClassWide.h"
#include "levels/environment/LevelProgress.h"
#include "levels/finishers/ILevelFinisher.h"
#include "levels/finishers/LevelFinisherExtension.h"

namespace Inkvale::LevelDecisions {
namespace {

struct Planned {
    LevelResult result = LevelResult::None;
    std::shared_ptr<ILevelFinisher> finisher;
};

struct State {
    std::shared_ptr<ILevelGainKeeper> keeper;
    std::optional<Planned> planned;
};

State& Current() {
    return ClassWide<State>();
}

/// The level adds what its end pays; its finisher plans what follows by where the player stood before the gain;
/// then the keeper makes the gain the player's.
void Decide(const std::shared_ptr<ILevelFinisher>& finisher, LevelResult result) {
    OnDeciding.Raise(result);
    finisher->Plan();
    if (ILevelGainKeeper* keeper = Keeper()) keeper->Decide(result);
}

}  // namespace

void SetKeeper(std::shared_ptr<ILevelGainKeeper> keeper) {
    Current().keeper = std::move(keeper);
}

ILevelGainKeeper* Keeper() {
    return Current().keeper.get();
}

void DecideWin(LevelResult result) {
    if (Current().planned) return;
    std::shared_ptr<ILevelFinisher> finisher = LevelFinisherExtension::DefineFinisher(result);
    Decide(finisher, result);
    Current().planned = Planned{.result = result, .finisher = std::move(finisher)};
}

std::shared_ptr<ILevelFinisher> Finisher() {
    const LevelResult result = GameServices::Instance()->LevelEnvironment()->Progress()->LevelResultState();
    // A level left from its pause after its win was decided keeps the win, and goes as it was left.
    if (std::optional<Planned> planned = std::exchange(Current().planned, std::nullopt);
        planned && planned->result == result)
        return planned->finisher;
    std::shared_ptr<ILevelFinisher> finisher = LevelFinisherExtension::DefineFinisher(result);
    if (LevelResultExtension::IsLevelOrProposalAccomplished(result)) Decide(finisher, result);
    return finisher;
}

void TakeStep(LevelResult result) {
    if (ILevelGainKeeper* keeper = Keeper()) keeper->TakeStep(result);
}

void Finish(const std::function<void()>& finish) {
    Current().planned.reset();
    if (ILevelGainKeeper* keeper = Keeper()) return keeper->Finish(finish);
    finish();
}

void Forget() {
    Current().planned.reset();
    if (ILevelGainKeeper* keeper = Keeper()) keeper->Forget();
}

}  // namespace Inkvale::LevelDecisions
