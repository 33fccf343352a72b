#pragma once

namespace Inkvale {

/// Makes the rewards and the proposals' settings known to content and to stored records.
void RegisterProposalTypes();

}  // namespace Inkvale
