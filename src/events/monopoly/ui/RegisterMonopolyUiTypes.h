#pragma once

namespace Inkvale {

void RegisterMonopolyUiTypes();

}  // namespace Inkvale
