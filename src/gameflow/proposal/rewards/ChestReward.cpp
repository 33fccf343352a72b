/*
 * Rolls a chest's contents through a function set from outside, then opens or applies them as an
 * ordinary reward list.
 */
#include "gameflow/proposal/rewards/ChestReward.h"

#include "core/utils/LentFunction.h"
#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"

namespace Inkvale {

void ChestReward::Fields(FieldVisitor& visit) {
    RewardData::Fields(visit);
    visit("chestType", chestType);
}

void ChestReward::Open() {
    // The roll is kept before it is opened, so that a later Apply works on the very rewards that
    // were granted. Opening again replaces it with a new roll.
    containedRewards = Roll();
    RewardDataUtility::OpenRewards(*containedRewards);
}

void ChestReward::Apply() {
    if (!containedRewards) {
        containedRewards = Roll();
        CustomDebug::LogFormat("Attemp to apply rewards in {0} without open. Filled random rewards", "ChestReward");
    }
    RewardDataUtility::ApplyRewards(*containedRewards);
}

// Two chests are equal by kind alone; what they contain plays no part.
bool ChestReward::IsEqualsReward(const RewardData* anotherReward) const {
    const auto* other = dynamic_cast<const ChestReward*>(anotherReward);
    return other != nullptr && other->chestType == chestType;
}

namespace {

using Contents = LentFunction<struct ChestContents, RewardList(ChestType)>;

}  // namespace

void ChestReward::SetContents(std::function<RewardList(ChestType)> contents) {
    Contents::Set(std::move(contents));
}

RewardList ChestReward::Roll() const {
    // Until a function is set, the fallback is an empty list, so opening the chest grants nothing.
    return Contents::CallOr({}, chestType);
}

}  // namespace Inkvale
