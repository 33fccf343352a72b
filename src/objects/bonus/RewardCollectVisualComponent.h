#pragma once

#include "objects/physical/PhysicalLevelObjectComponent.h"

namespace Inkvale {

class PhysicalLevelObject;
struct BonusLevelObjectData;

/// Plays the burst and the chime of a collected crate.
class RewardCollectVisualComponent final : public PhysicalLevelObjectComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    void Reward_OnRewardDropped(PhysicalLevelObject* object, const BonusLevelObjectData& reward);
};

}  // namespace Inkvale
