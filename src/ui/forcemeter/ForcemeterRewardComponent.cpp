/*
 * Passes the rewards announced by the screen to the elements on the scale, and runs the extra idle
 * effects of scenes opened from reward data. Both components act between Enable and Disable.
 */
#include "ui/forcemeter/ForcemeterRewardComponent.h"

#include "core/enums/GameMode.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "ui/forcemeter/ForceMeterScreen.h"
#include "ui/forcemeter/ForcemeterRewardElement.h"

namespace Inkvale {

void ForcemeterRewardComponent::Enable() {
    ForceMeterScreen::OnRewardSetted.Add(this, &ForcemeterRewardComponent::Screen_OnRewardSetted);
}

void ForcemeterRewardComponent::Disable() {
    ForceMeterScreen::OnRewardSetted.RemoveAll(this);
    for (ForcemeterRewardElement* element : elements) {
        if (element != nullptr) element->Deinitialize();
    }
}

void ForcemeterRewardComponent::Screen_OnRewardSetted(const RewardList& rewards) {
    if (rewards.size() != elements.size()) CustomDebug::Log("Wrong data length");
    // Pairs rewards and elements by index up to the shorter list. With three rewards and five
    // elements, the last two elements keep what they showed before, and the event below still
    // carries all five.
    for (std::size_t i = 0; i < rewards.size() && i < elements.size(); ++i) {
        if (elements[i]) elements[i]->Initialize(rewards[i]);
    }
    OnRewardApplied.Raise(elements);
}

void ForcemeterRewardDataSceneEffectsComponent::Enable() {
    const LevelContext* context = GameServices::Instance()->LevelEnvironment()->Context();
    if (context == nullptr || !context->isProposalSceneFromRewardData ||
        context->sceneMode != GameMode::ForcemeterScene)
        return;
    for (IdleEffect& effect : *idleEffects) effect.CreateAndPlayEffect();
}

void ForcemeterRewardDataSceneEffectsComponent::Disable() {
    // Stops the effects without looking at the context, so this also runs when Enable started none
    // of them.
    for (IdleEffect& effect : *idleEffects) effect.StopEffect();
}

}  // namespace Inkvale
