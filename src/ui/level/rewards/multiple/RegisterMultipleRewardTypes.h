#pragma once

namespace Inkvale {

void RegisterMultipleRewardTypes();

}  // namespace Inkvale
