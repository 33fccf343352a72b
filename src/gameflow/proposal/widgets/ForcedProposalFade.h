#pragma once

#include <functional>

namespace Inkvale {

struct FactorAnimation;

/// How the menu dims behind a proposal that is forced on the player. The settings that hold the animation lend it
/// once, as their folder registers its types; without it the dimming stays clear.
namespace ForcedProposalFade {

/// Replaces the look-up, which is asked at each proposal.
void Set(std::function<const FactorAnimation*()> find);
/// The animation, or none.
const FactorAnimation* Find();

}  // namespace ForcedProposalFade

}  // namespace Inkvale
