#pragma once

namespace Inkvale {

void RegisterLotteryTypes();

}  // namespace Inkvale
