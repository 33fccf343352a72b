#pragma once

namespace Inkvale {

/// Makes the rewards and the proposals' settings known to content and to stored records. The events register their
/// own, each from its folder.
void RegisterProposalTypes();

}  // namespace Inkvale
