#pragma once

namespace Inkvale {

void RegisterMansionUiTypes();

}  // namespace Inkvale
