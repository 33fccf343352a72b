#pragma once

namespace Inkvale {

class IProposalService;

/// Gives play the answers of the meta game that it asks for through ports of its own: the routes that a won level
/// may take and the rules for what a level pays. Called once, when the proposals are built.
void FillPlayPorts(IProposalService& proposals);

}  // namespace Inkvale
