#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/enums/CurrencyType.h"
#include "engine/base/Ref.h"
#include "gameflow/proposal/rewards/ChestReward.h"

namespace Inkvale {

struct FactorAnimation;
class Sprite;

/// How the multiple-rewards screen dresses and paces what it hands out: the chest's skin and clips, the currencies'
/// pictures, and its timings. The settings that hold them lend them once, as their folder registers its types.
class IMultipleRewardLook {
public:
    struct ChestClips {
        std::string appear;
        std::string idle;
        std::string open;
        std::string out;
        /// Seconds from the chest's appearance to its opening, and from its loot to the hint to tap on.
        float openSeconds = 0.0f;
    };

    virtual ~IMultipleRewardLook() = default;
    /// The game's speed while the rewards come in.
    virtual float TimeScale() const = 0;
    /// How the hint to tap on fades in, or none.
    virtual const FactorAnimation* TapHintFade() const = 0;
    /// Seconds from the tap that takes the rewards to their grant.
    virtual float ClaimDelay() const = 0;
    /// Seconds from the rewards' appearance, without a chest, to the hint to tap on.
    virtual float RewardSeconds() const = 0;
    virtual std::optional<std::string> ChestSkin(ChestType type) const = 0;
    virtual std::optional<ChestClips> Chest() const = 0;
    virtual Ref<Sprite> CurrencySprite(CurrencyType type) const = 0;
};

/// The look that the screen uses. Without one it runs at the normal speed, at once, with the rig's own skin, no clips
/// and the pictures as authored.
namespace MultipleRewardLook {

/// Replaces the look; booting again lends it again.
void Lend(std::shared_ptr<IMultipleRewardLook> look);
/// The look, or none.
const IMultipleRewardLook* Current();

}  // namespace MultipleRewardLook

}  // namespace Inkvale
