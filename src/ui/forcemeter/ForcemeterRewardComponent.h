#pragma once

#include <vector>

#include "core/rewards/RewardData.h"
#include "engine/base/Event.h"
#include "presentation/effects/players/IdleEffect.h"
#include "ui/forcemeter/ForcemeterComponent.h"

namespace Inkvale {

class ForcemeterRewardElement;

/// Puts a visit's rewards on the segments of the scale.
class ForcemeterRewardComponent final : public ForcemeterComponent {
public:
    static inline Event<const std::vector<Ref<ForcemeterRewardElement>>&> OnRewardApplied;

    explicit ForcemeterRewardComponent(std::vector<Ref<ForcemeterRewardElement>> elements)
        : elements(std::move(elements)) {}

    void Enable() override;
    void Disable() override;

private:
    void Screen_OnRewardSetted(const RewardList& rewards);

    std::vector<Ref<ForcemeterRewardElement>> elements;
};

/// The extra effects of a visit opened for a force-meter reward.
class ForcemeterRewardDataSceneEffectsComponent final : public ForcemeterComponent {
public:
    explicit ForcemeterRewardDataSceneEffectsComponent(std::vector<IdleEffect>* idleEffects)
        : idleEffects(idleEffects) {}

    void Enable() override;
    void Disable() override;

private:
    std::vector<IdleEffect>* idleEffects;
};

}  // namespace Inkvale
