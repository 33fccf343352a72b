#pragma once

namespace Inkvale {

void RegisterPowerMeter3DTypes();

}  // namespace Inkvale
