/*
 * Turns three events of the offer screens into cheers raised on PetSceneCheers::OnCheer. The
 * constructor subscribes and the destructor unsubscribes, so the relay works just as long as it is
 * kept alive.
 */
#include "gameflow/proposal/PetCheerRelay.h"

#include "pets/actor/components/PetSceneCheers.h"
#include "ui/forcemeter/ForcemeterAnimationComponent.h"
#include "ui/level/rewards/ProposalResultScreen.h"
#include "ui/lottery/RouletteScreen.h"

namespace Inkvale {

PetCheerRelay::PetCheerRelay() {
    ProposalResultScreen::OnShouldRewardReceive.Add(this, &PetCheerRelay::Shop_OnShouldRewardReceive);
    Ui::RouletteScreen::OnShouldRewardReceive.Add(this, &PetCheerRelay::Lottery_OnShouldRewardReceive);
    ForcemeterAnimationComponent::OnProgressFinishFill.Add(this, &PetCheerRelay::ForceMeter_OnProgressFinishFill);
}

PetCheerRelay::~PetCheerRelay() {
    // The events outlive this object and were given its address; a handler left behind would be
    // called on a destroyed relay.
    ProposalResultScreen::OnShouldRewardReceive.RemoveAll(this);
    Ui::RouletteScreen::OnShouldRewardReceive.RemoveAll(this);
    ForcemeterAnimationComponent::OnProgressFinishFill.RemoveAll(this);
}

void PetCheerRelay::Shop_OnShouldRewardReceive(RewardData*) {
    PetSceneCheers::OnCheer.Raise(PetCheer::ShopReward);
}

void PetCheerRelay::Lottery_OnShouldRewardReceive(RewardData*) {
    PetSceneCheers::OnCheer.Raise(PetCheer::LotteryReward);
}

// The filled stage is ignored, so each raise of the event gives the same cheer.
void PetCheerRelay::ForceMeter_OnProgressFinishFill(int) {
    PetSceneCheers::OnCheer.Raise(PetCheer::ForceMeterFilled);
}

}  // namespace Inkvale
