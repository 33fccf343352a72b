#pragma once

#include <functional>

namespace Inkvale {

class SequenceRewardPackSettings;
class SpinRouletteSettings;

/// The packs that draw what a reward screen grants as a prize of the wheel (cash, a skin, a weapon) or of the force
/// meter. The event whose rewards are such prizes lends them once, as its folder registers its types; without them the
/// screen's helpers have no pack, as with empty links.
namespace RewardPrizePacks {

struct Packs {
    SpinRouletteSettings* cash = nullptr;
    SpinRouletteSettings* skin = nullptr;
    SpinRouletteSettings* weapon = nullptr;
    SequenceRewardPackSettings* forceMeter = nullptr;
};

/// Replaces the look-up, which is asked when a screen first needs its helpers.
void Set(std::function<Packs()> find);
/// The packs, or none.
Packs Find();

}  // namespace RewardPrizePacks

}  // namespace Inkvale
