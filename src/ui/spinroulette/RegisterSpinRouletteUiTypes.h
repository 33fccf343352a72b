#pragma once

namespace Inkvale {

void RegisterSpinRouletteUiTypes();

}  // namespace Inkvale
