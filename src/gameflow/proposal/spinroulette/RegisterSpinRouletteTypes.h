#pragma once

namespace Inkvale {

void RegisterSpinRouletteTypes();

}  // namespace Inkvale
