#pragma once

namespace Inkvale {

void RegisterLotteryUiTypes();

}  // namespace Inkvale
