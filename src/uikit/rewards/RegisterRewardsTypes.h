#pragma once

namespace Inkvale {

/// The kit's content database and rewards pool, as settings and as services of the start-up queue.
void RegisterRewardsTypes();

}  // namespace Inkvale
