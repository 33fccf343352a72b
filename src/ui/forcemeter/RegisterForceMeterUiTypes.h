#pragma once

namespace Inkvale {

void RegisterForceMeterUiTypes();

}  // namespace Inkvale
