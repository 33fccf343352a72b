#pragma once

namespace Inkvale {

class IProposalService;

/// Gives play the answers of the meta game that it asks for through ports of its own: the question put before a
/// level, the offers and the routes that a won level may take, the rules for what a level pays, the gates of the
/// pets' trial lessons, what the pet cheers at and the shooter's part in the offers' scenes. The events connect
/// their own, through their rows. Called once, by the composition, as soon as the proposals are built.
void FillPlayPorts(IProposalService& proposals);

}  // namespace Inkvale
