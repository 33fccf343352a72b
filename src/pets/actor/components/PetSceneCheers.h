#pragma once

#include "engine/base/Event.h"

namespace Inkvale {

/// What the pet cheers at in the scenes of the after-level offers.
enum class PetCheer { ShopReward, LotteryReward, ForceMeterFilled };

/// Raised by the layer that shows those scenes; the pet's animation listens while it stands in one.
struct PetSceneCheers {
    static inline Event<PetCheer> OnCheer;
};

}  // namespace Inkvale
